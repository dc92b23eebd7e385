-- A session registers in its connection's context, not in a table: logging in then waits for no writer, works on a
-- read-only connection, and leaves nothing behind when a client dies.
CREATE PROCEDURE KVP_HLKAVSESGUNCELLE
    @KULLANICI_NO INT, @KULLANICI_ADI VARCHAR(100), @ISLETME_KODU SMALLINT, @SUBE_KODU SMALLINT, @MERKEZMI CHAR(1),
    @LOGTUTULSUN CHAR(1), @ILERIGUVENLIK CHAR(1), @GRUPKODU INT, @WORKPLACE CHAR(1), @CARI_YEDEK1 INT,
    @MUH_YEDEK4 TINYINT, @ESNEKYAPI CHAR(1), @KONTROL VARCHAR(255)
AS
BEGIN
    EXEC sp_set_session_context N'ISLETME_KODU', @ISLETME_KODU
    EXEC sp_set_session_context N'SUBE_KODU', @SUBE_KODU
    EXEC sp_set_session_context N'MERKEZMI', @MERKEZMI
    EXEC sp_set_session_context N'KULLANICI_NO', @KULLANICI_NO
    EXEC sp_set_session_context N'KULLANICI_ADI', @KULLANICI_ADI
    EXEC sp_set_session_context N'GRUPKODU', @GRUPKODU
    EXEC sp_set_session_context N'LOGTUTULSUN', @LOGTUTULSUN
    EXEC sp_set_session_context N'ILERIGUVENLIK', @ILERIGUVENLIK
    EXEC sp_set_session_context N'WORKPLACE', @WORKPLACE
    EXEC sp_set_session_context N'CARI_YEDEK1', @CARI_YEDEK1
    EXEC sp_set_session_context N'MUH_YEDEK4', @MUH_YEDEK4
    EXEC sp_set_session_context N'ESNEKYAPI', @ESNEKYAPI
    EXEC sp_set_session_context N'KONTROL', @KONTROL
END
GO
-- The entry for users of group -999. Here they register like anyone else.
CREATE PROCEDURE KVP_HLKAVSESGUNCELLE_EX
    @KULLANICI_NO INT, @KULLANICI_ADI VARCHAR(100), @ISLETME_KODU SMALLINT, @SUBE_KODU SMALLINT, @MERKEZMI CHAR(1),
    @LOGTUTULSUN CHAR(1), @ILERIGUVENLIK CHAR(1), @GRUPKODU INT, @WORKPLACE CHAR(1), @CARI_YEDEK1 INT,
    @MUH_YEDEK4 TINYINT, @ESNEKYAPI CHAR(1), @KONTROL VARCHAR(255)
AS
    EXEC KVP_HLKAVSESGUNCELLE @KULLANICI_NO, @KULLANICI_ADI, @ISLETME_KODU, @SUBE_KODU, @MERKEZMI, @LOGTUTULSUN,
        @ILERIGUVENLIK, @GRUPKODU, @WORKPLACE, @CARI_YEDEK1, @MUH_YEDEK4, @ESNEKYAPI, @KONTROL
GO
-- Forgets the user. The branch and plant stay, so that the views never show more than they did.
CREATE PROCEDURE KVP_KAVSESSIL AS
BEGIN
    EXEC sp_set_session_context N'KULLANICI_NO', NULL
    EXEC sp_set_session_context N'KULLANICI_ADI', NULL
    EXEC sp_set_session_context N'GRUPKODU', NULL
    EXEC sp_set_session_context N'KONTROL', NULL
END
GO
-- Leaves the KavQInfo document where triggers can read who is writing, then runs the statement if it was given one.
CREATE PROCEDURE KVP_SETQUERYINFO @BILGI VARCHAR(4000), @KOMUT VARCHAR(MAX) = NULL AS
BEGIN
    EXEC sp_set_session_context N'KAVQINFO', @BILGI
    IF @KOMUT IS NOT NULL EXEC (@KOMUT)
END
GO
