-- How far an account's open orders (SIP) or dispatch notes (IRS) alone, the stored document among them, go beyond its
-- limit and collateral. Negative while there is room.
CREATE FUNCTION DINAMIKSIPIRSCARISKBUL (
    @KUMULE CHAR(1), @TIP VARCHAR(3), @CARI_KOD VARCHAR(15), @TARIH DATETIME, @BELGE_TIPI CHAR(1), @BELGE_NO VARCHAR(15)
) RETURNS FLOAT AS
BEGIN
    RETURN DBO.CARISKBUL(@KUMULE, @TIP, @CARI_KOD, @TARIH, NULL, NULL)
         - DBO.CARISKBUL(@KUMULE, 'TEM', @CARI_KOD, @TARIH, NULL, NULL)
         - ISNULL((SELECT RISK_SINIRI FROM TBLCASABIT WHERE CARI_KOD = @CARI_KOD), 0)
END
GO
