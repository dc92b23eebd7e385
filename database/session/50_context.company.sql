-- Runs first on every connection of a company session; the views read what it sets.
-- Connections that share one server session keep the branch of the first.
CREATE PROCEDURE KVP_KAVSESBAGLAN @SUBE_KODU SMALLINT AS
BEGIN
    IF SESSION_CONTEXT(N'SUBE_KODU') IS NOT NULL RETURN

    DECLARE @ISLETME_KODU SMALLINT, @MERKEZMI CHAR(1)
    SELECT @ISLETME_KODU = ISLETME_KODU, @MERKEZMI = MERKEZMI FROM TBLSUBELER WHERE SUBE_KODU = @SUBE_KODU

    EXEC sp_set_session_context N'SUBE_KODU', @SUBE_KODU
    EXEC sp_set_session_context N'ISLETME_KODU', @ISLETME_KODU
    EXEC sp_set_session_context N'MERKEZMI', @MERKEZMI
END
GO
