-- The INCKEYNO of the latest entry of a row of STOKPH. For the branch's total, a local transfer is none.
-- A column of TBLSTHAR that it comes to read must join the list of TBLSTHAR_TOPLAMLAR's early return.
CREATE FUNCTION KVF_SONGIRIS (@STOK_KODU VARCHAR(35), @SUBE_KODU SMALLINT, @DEPO_KODU SMALLINT, @YAPKOD VARCHAR(15))
RETURNS INT AS
BEGIN
    RETURN (SELECT TOP 1 INCKEYNO FROM TBLSTHAR
            WHERE STOK_KODU = @STOK_KODU AND STHAR_GCKOD = 'G' AND STHAR_GCMIK > 0
              AND SUBE_KODU = @SUBE_KODU AND ISNULL(YAPKOD, '') = @YAPKOD
              AND CASE WHEN @DEPO_KODU <> 0 THEN DEPO_KODU WHEN STHAR_HTUR = 'B' AND C_YEDEK6 = 'D' THEN -1 ELSE 0 END
                  = @DEPO_KODU
            ORDER BY STHAR_TARIH DESC, INCKEYNO DESC)
END
GO
-- A free link key for a line that returns to its dispatch note.
CREATE FUNCTION IrskontBul (@SUBE_KODU SMALLINT, @FTIRSIP CHAR(1), @FISNO VARCHAR(15), @CARI_KODU VARCHAR(35))
RETURNS INT AS
BEGIN
    RETURN (SELECT ISNULL(MAX(STRA_IRSKONT), 0) + 1 FROM TBLSTHAR
            WHERE FISNO = @FISNO AND STHAR_FTIRSIP = @FTIRSIP AND STHAR_ACIKLAMA = @CARI_KODU AND SUBE_KODU = @SUBE_KODU)
END
GO
-- What shipment plans hold of an order line and have not dispatched: 1 the quantity, 2 the free goods.
CREATE FUNCTION KVF_SEVKYUKKALMIKGETIR (@SIPNO VARCHAR(15), @SIPKONT INT, @TIP INT)
RETURNS FLOAT AS
BEGIN
    RETURN ROUND(
        (SELECT ISNULL(SUM(CASE @TIP WHEN 1 THEN MIKTAR ELSE MALFISK END), 0)
         FROM SEVKTRA WHERE SIPNO = @SIPNO AND SIPKONT = @SIPKONT AND TIP = 1)
      - (SELECT ISNULL(SUM(CASE @TIP WHEN 1 THEN Y.MIKTAR ELSE Y.MALFISK END), 0)
         FROM SEVKTRA P
         JOIN TBLSEVKTRA Y ON Y.SIPNO = P.BELGENO AND Y.SIPKONT = P.SIRA AND Y.TIP = 3 AND Y.SUBE_KODU = P.SUBE_KODU
         WHERE P.SIPNO = @SIPNO AND P.SIPKONT = @SIPKONT AND P.TIP = 1 AND Y.IRSFLAG = 1), 8)
END
GO
-- The weighted average of a period: M the unit cost, I the same in the company's currency, B the stock at its end.
-- Each month before it, and then the period as a whole, opens with its stock at the average so far.
CREATE FUNCTION AGIRLIKLIORTALAMA (
    @TIP CHAR(1), @STOK_KODU VARCHAR(35), @BASTAR DATETIME, @BITTAR DATETIME, @LOKALDEPO CHAR(1),
    @SUBELERDAHIL CHAR(1), @SUBE_KODU SMALLINT, @KAYNAK CHAR(1))
RETURNS FLOAT AS
BEGIN
    DECLARE @periods TABLE (DONEM INT PRIMARY KEY, NET FLOAT, MIKTAR FLOAT, TUTAR FLOAT)
    INSERT INTO @periods
    SELECT DONEM, SUM(MIKTAR), SUM(CASE WHEN DEGERLI = 1 THEN MIKTAR ELSE 0 END),
           SUM(CASE WHEN HTUR = 'E' THEN FIYAT WHEN DEGERLI = 1 THEN MIKTAR * FIYAT ELSE 0 END)
    FROM (SELECT CASE WHEN STHAR_TARIH >= @BASTAR THEN 999999 ELSE YEAR(STHAR_TARIH) * 12 + MONTH(STHAR_TARIH) END
                     AS DONEM,
                 HTUR,
                 -- An issue's quantity counts against the stock in each of the sums.
                 CASE WHEN STHAR_GCKOD = 'G' THEN MIKTAR ELSE -MIKTAR END AS MIKTAR,
                 CASE WHEN @TIP = 'I' THEN CURFIYAT ELSE FIYAT END AS FIYAT,
                 -- Purchases, their returns, and customers' returns that have a cost change the average.
                 CASE WHEN STHAR_GCKOD <> 'G' THEN IADE
                      WHEN FIYAT < 0 OR IADE = 1 AND FIYAT <= 0.000001 THEN 0
                      ELSE 1 END AS DEGERLI
          FROM MALIYETHAREKETLERI
          WHERE STOK_KODU = @STOK_KODU AND STHAR_TARIH <= @BITTAR
            AND (@SUBELERDAHIL = 'E' AND HTUR <> 'B' OR @SUBELERDAHIL <> 'E' AND SUBE_KODU = @SUBE_KODU)) H
    GROUP BY DONEM

    DECLARE @period INT, @stock FLOAT, @average FLOAT, @net FLOAT, @quantity FLOAT, @value FLOAT
    SELECT @period = MIN(DONEM), @stock = 0, @average = 0 FROM @periods
    WHILE @period IS NOT NULL
    BEGIN
        SELECT @net = NET, @quantity = MIKTAR, @value = TUTAR FROM @periods WHERE DONEM = @period
        IF @stock > 0 SELECT @quantity = @quantity + @stock, @value = @value + @stock * @average
        SET @average = CASE WHEN ROUND(@quantity, 8) > 0 THEN @value / @quantity ELSE 0 END
        SET @stock = ROUND(@stock + @net, 8)
        SELECT @period = MIN(DONEM) FROM @periods WHERE DONEM > @period
    END
    RETURN CASE WHEN @TIP = 'B' THEN @stock ELSE @average END
END
GO
