-- The stock movement that an online transfer adds a staged line's quantity to: one that the transfer wrote for the
-- same branch, item, day, register, representative, configuration, description and unit price. 0 when there is none.
CREATE FUNCTION INCKEYNOGETIR (@SUBE_KODU SMALLINT, @STOK_KODU VARCHAR(35), @TARIH DATETIME, @DEPO_KODU INT,
                               @PLASIYER VARCHAR(8), @YAPKOD VARCHAR(15), @ACIKLAMA VARCHAR(35), @FIYAT FLOAT)
RETURNS INT AS
BEGIN
    RETURN ISNULL((SELECT MIN(INCKEYNO) FROM TBLSTHAR
                   WHERE SUBE_KODU = @SUBE_KODU AND STOK_KODU = @STOK_KODU AND STHAR_TARIH = @TARIH
                     AND DEPO_KODU = @DEPO_KODU AND STHAR_BGTIP = 'F' AND STHAR_FTIRSIP = '1'
                     AND ISNULL(PLASIYER_KODU, '') = ISNULL(@PLASIYER, '') AND ISNULL(YAPKOD, '') = ISNULL(@YAPKOD, '')
                     AND ISNULL(STHAR_ACIKLAMA, '') = ISNULL(@ACIKLAMA, '')
                     AND ABS(ISNULL(STHAR_BF, 0) - ISNULL(@FIYAT, 0)) < 0.000001), 0)
END
GO
