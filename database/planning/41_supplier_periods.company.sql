-- The period of a supplier's capacity in which a day lies: 'A' its month, 'C' its quarter, 'G' its day of the year,
-- 'H' its ISO week (or its month, when @HAFTA is 0); any other type has one period a year.
CREATE FUNCTION KVF_MRPDONEM (@TARIH DATETIME, @TIP CHAR(1), @HAFTA INT) RETURNS INT AS
BEGIN
    RETURN CASE @TIP WHEN 'A' THEN MONTH(@TARIH)
                     WHEN 'C' THEN DATEPART(QUARTER, @TARIH)
                     WHEN 'G' THEN DATEPART(DAYOFYEAR, @TARIH)
                     WHEN 'H' THEN CASE WHEN @HAFTA = 1 THEN DATEPART(ISO_WEEK, @TARIH) ELSE MONTH(@TARIH) END
                     ELSE 1 END
END
GO
-- What a supplier already has on order of an item for delivery in a period of a year: every purchase order line,
-- delivered or not, as capacity is what a supplier can deliver in the period. A line is due on its delivery date,
-- or else on its order's; an empty configuration takes every one.
CREATE FUNCTION KVP_MRPDONEMSIPARIS (@STOK_KODU VARCHAR(35), @YAPKOD VARCHAR(15), @CARI_KOD VARCHAR(15),
                                     @TIP CHAR(1), @YIL INT, @DONEM INT, @HAFTA INT)
RETURNS FLOAT AS
BEGIN
    RETURN (SELECT ISNULL(SUM(L.STHAR_GCMIK), 0) FROM SIPATRA L
            JOIN SIPAMAS H ON H.SUBE_KODU = L.SUBE_KODU AND H.FTIRSIP = L.STHAR_FTIRSIP AND H.FATIRS_NO = L.FISNO
            WHERE L.STHAR_FTIRSIP = '7' AND L.STOK_KODU = @STOK_KODU AND H.CARI_KODU = @CARI_KOD
              AND (ISNULL(@YAPKOD, '') = '' OR ISNULL(L.YAPKOD, '') = @YAPKOD)
              AND YEAR(ISNULL(L.STHAR_TESTAR, H.TARIH)) = @YIL
              AND DBO.KVF_MRPDONEM(ISNULL(L.STHAR_TESTAR, H.TARIH), @TIP, @HAFTA) = @DONEM)
END
GO
