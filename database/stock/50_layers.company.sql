-- Walks one item's movements in LIFOFIFO's #HAREKETLER, prices its exits there, and leaves what remains of its entries
-- in #KATMANLAR. What goes out beyond the stock costs the last known price, and comes off the next entries.
CREATE PROCEDURE KVP_KATMANLARIISLE @FIFO CHAR(1) AS
BEGIN
    SET NOCOUNT ON
    DECLARE @n INT, @date DATETIME, @direction CHAR(1), @type CHAR(1), @quantity FLOAT, @price FLOAT, @currencyPrice FLOAT
    DECLARE @stock FLOAT, @last FLOAT, @lastCurrency FLOAT
    DECLARE @layer INT, @held FLOAT, @taken FLOAT, @left FLOAT, @cost FLOAT, @currencyCost FLOAT, @returned INT
    SELECT @n = 0, @stock = 0, @last = 0, @lastCurrency = 0

    WHILE 1 = 1
    BEGIN
        SELECT TOP 1 @n = N, @date = TARIH, @direction = GCKOD, @type = HTUR, @quantity = MIKTAR, @price = FIYAT,
                     @currencyPrice = CURFIYAT
        FROM #HAREKETLER WHERE N > @n ORDER BY N
        IF @@ROWCOUNT = 0 RETURN

        -- A price difference is spread over what is in stock.
        IF @type = 'E'
        BEGIN
            IF @stock > 0
                UPDATE #KATMANLAR SET FIYAT = FIYAT + @price / @stock, CURFIYAT = CURFIYAT + @currencyPrice / @stock
        END
        ELSE IF @direction = 'G'
        BEGIN
            IF @type NOT IN ('L', 'M') OR @price > 0.000001 SELECT @last = @price, @lastCurrency = @currencyPrice
            SET @stock = ROUND(@stock + @quantity, 8)
            IF @stock > 0
                INSERT INTO #KATMANLAR (SIRA, TARIH, MIKTAR, FIYAT, CURFIYAT)
                VALUES (CASE WHEN @FIFO = 'E' THEN @n ELSE -@n END, @date,
                        CASE WHEN @stock < @quantity THEN @stock ELSE @quantity END, @last, @lastCurrency)
        END
        ELSE
        BEGIN
            SELECT @left = @quantity, @cost = 0, @currencyCost = 0, @stock = ROUND(@stock - @quantity, 8),
                   @returned = CASE WHEN @type IN ('L', 'M') THEN 1 ELSE 0 END
            WHILE @left > 0
            BEGIN
                -- A return to the supplier comes off its purchase: the newest layer at its price, else the newest.
                SELECT TOP 1 @layer = SIRA, @held = MIKTAR, @last = FIYAT, @lastCurrency = CURFIYAT
                FROM #KATMANLAR
                ORDER BY CASE WHEN @returned = 1 AND ABS(FIYAT - @price) < 0.000001 THEN 0 ELSE 1 END,
                         CASE WHEN @returned = 1 THEN -ABS(SIRA) ELSE SIRA END
                IF @@ROWCOUNT = 0 SELECT @layer = NULL, @held = @left

                SET @taken = CASE WHEN @held < @left THEN @held ELSE @left END
                SELECT @cost = @cost + @taken * @last, @currencyCost = @currencyCost + @taken * @lastCurrency,
                       @left = ROUND(@left - @taken, 8), @held = ROUND(@held - @taken, 8)
                IF @held > 0 UPDATE #KATMANLAR SET MIKTAR = @held WHERE SIRA = @layer
                ELSE DELETE FROM #KATMANLAR WHERE SIRA = @layer
            END
            -- It leaves at its own price, as under the average; what its layers held beyond that stays in stock.
            IF @returned = 1
            BEGIN
                IF @stock > 0
                    UPDATE #KATMANLAR SET FIYAT = FIYAT + (@cost - @quantity * @price) / @stock,
                                          CURFIYAT = CURFIYAT + (@currencyCost - @quantity * @currencyPrice) / @stock
                SELECT @cost = @quantity * @price, @currencyCost = @quantity * @currencyPrice
            END
            UPDATE #HAREKETLER SET FIYAT = @cost / @quantity, CURFIYAT = @currencyCost / @quantity WHERE N = @n
        END
    END
END
GO
-- Costs the items that @KOSUL, a condition on STOK_KODU, selects, from their first movement up to @BITTAR.
--   X  lists each item's layers (FLAG G) and their average (FLAG E)
--   P  gives the unit cost of issuing @MIKTAR next
--   M  writes the cost of each exit from @BASTAR on into its movement, and gives the average of what is left
--   U  writes the same, and that average into the item's card
CREATE PROCEDURE LIFOFIFO
    @KOSUL VARCHAR(MAX), @BASTAR DATETIME, @BITTAR DATETIME, @ISLEM CHAR(1), @MIKTAR FLOAT, @FIFO CHAR(1),
    @IKINCISUBE SMALLINT, @SUBE_KODU SMALLINT, @SUBELERDAHIL CHAR(1), @LOKALDEPO CHAR(1), @DOVIZLIMUHASEBE CHAR(1),
    @DOVIZTIPI INT, @KAYNAK CHAR(1) = 'E'
AS
BEGIN
    SET NOCOUNT ON
    CREATE TABLE #STOKLAR (STOK_KODU VARCHAR(35) PRIMARY KEY)
    CREATE TABLE #HAREKETLER (N INT IDENTITY(1, 1) PRIMARY KEY, INCKEYNO INT, TARIH DATETIME, GCKOD CHAR(1), HTUR CHAR(1),
                              MIKTAR FLOAT, FIYAT FLOAT, CURFIYAT FLOAT)
    CREATE TABLE #KATMANLAR (SIRA INT PRIMARY KEY, TARIH DATETIME, MIKTAR FLOAT, FIYAT FLOAT, CURFIYAT FLOAT)
    DECLARE @result TABLE (N INT IDENTITY(1, 1) PRIMARY KEY, STOKKODU VARCHAR(35), FLAG CHAR(1), TARIH DATETIME,
                           MIKTAR FLOAT, FIYAT FLOAT, CURFIYAT FLOAT)
    EXEC ('INSERT INTO #STOKLAR SELECT DISTINCT STOK_KODU FROM TBLSTOKPH WHERE ' + @KOSUL)

    DECLARE @item VARCHAR(35), @stock FLOAT, @price FLOAT, @currencyPrice FLOAT
    SELECT @item = MIN(STOK_KODU) FROM #STOKLAR
    WHILE @item IS NOT NULL
    BEGIN
        DELETE FROM #HAREKETLER
        DELETE FROM #KATMANLAR
        INSERT INTO #HAREKETLER (INCKEYNO, TARIH, GCKOD, HTUR, MIKTAR, FIYAT, CURFIYAT)
        SELECT INCKEYNO, STHAR_TARIH, STHAR_GCKOD, HTUR, MIKTAR, FIYAT, CURFIYAT FROM MALIYETHAREKETLERI
        WHERE STOK_KODU = @item AND STHAR_TARIH <= @BITTAR AND (MIKTAR > 0 OR HTUR = 'E')
          AND (@SUBELERDAHIL = 'E' AND HTUR <> 'B' OR @SUBELERDAHIL <> 'E' AND SUBE_KODU = @SUBE_KODU)
        ORDER BY STHAR_TARIH, INCKEYNO
        IF @ISLEM = 'P' AND @MIKTAR > 0
            INSERT INTO #HAREKETLER (TARIH, GCKOD, HTUR, MIKTAR) VALUES (@BITTAR, 'C', '', @MIKTAR)
        EXEC KVP_KATMANLARIISLE @FIFO

        SELECT @stock = ISNULL(SUM(MIKTAR), 0), @price = ISNULL(SUM(MIKTAR * FIYAT) / SUM(MIKTAR), 0),
               @currencyPrice = ISNULL(SUM(MIKTAR * CURFIYAT) / SUM(MIKTAR), 0)
        FROM #KATMANLAR
        IF @ISLEM = 'P' AND @MIKTAR > 0 OR @stock = 0
            SELECT TOP 1 @price = FIYAT, @currencyPrice = CURFIYAT FROM #HAREKETLER WHERE GCKOD <> 'G' ORDER BY N DESC

        IF @ISLEM = 'X'
            INSERT INTO @result (STOKKODU, FLAG, TARIH, MIKTAR, FIYAT, CURFIYAT)
            SELECT @item, 'G', TARIH, MIKTAR, FIYAT, CURFIYAT FROM #KATMANLAR ORDER BY ABS(SIRA)
        INSERT INTO @result (STOKKODU, FLAG, TARIH, MIKTAR, FIYAT, CURFIYAT)
        VALUES (@item, 'E', @BITTAR, @stock, @price, @currencyPrice)

        -- An exit within the company has no price but its cost.
        IF @ISLEM IN ('M', 'U')
            UPDATE H SET STHAR_IAF = C.FIYAT, FIRMA_DOVMAL = C.CURFIYAT,
                         STHAR_NF = CASE WHEN C.HTUR IN ('B', 'C', 'D', 'F') THEN C.FIYAT ELSE H.STHAR_NF END,
                         STHAR_BF = CASE WHEN C.HTUR IN ('B', 'C', 'D', 'F') THEN C.FIYAT ELSE H.STHAR_BF END,
                         FIRMA_DOVTUT = CASE WHEN C.HTUR IN ('B', 'C', 'D', 'F') THEN C.CURFIYAT ELSE H.FIRMA_DOVTUT END
            FROM #HAREKETLER C JOIN TBLSTHAR H ON H.INCKEYNO = C.INCKEYNO
            WHERE C.GCKOD <> 'G' AND C.HTUR <> 'E' AND C.TARIH >= @BASTAR
        IF @ISLEM = 'U'
            UPDATE TBLSTSABITEK SET BIRIM_MALIYET = @price, CURBIRIM_MALIYET = @currencyPrice WHERE STOK_KODU = @item

        SELECT @item = MIN(STOK_KODU) FROM #STOKLAR WHERE STOK_KODU > @item
    END

    IF @ISLEM <> 'U' SELECT STOKKODU, FLAG, TARIH, MIKTAR, FIYAT, CURFIYAT FROM @result ORDER BY N
END
GO
