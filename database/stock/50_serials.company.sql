-- Gives an exit the serial numbers that it still lacks, oldest first, from its warehouse. With @PROJE = 'E' it takes
-- only those that came in for its project. Nothing is written when there are too few.
CREATE PROCEDURE FIFOSERIKAYIT @INCKEYNO INT, @KARSISERI VARCHAR(50), @PROJE CHAR(1) AS
BEGIN
    SET NOCOUNT ON
    DECLARE @item VARCHAR(35), @branch SMALLINT, @warehouse SMALLINT, @project VARCHAR(15), @needed DECIMAL(28, 8)
    SELECT @item = STOK_KODU, @branch = SUBE_KODU, @warehouse = ISNULL(DEPO_KODU, 0), @project = ISNULL(PROJE_KODU, ''),
           @needed = STHAR_GCMIK - (SELECT ISNULL(SUM(MIKTAR), 0) FROM TBLSERITRA WHERE STRA_INC = @INCKEYNO)
    FROM TBLSTHAR WHERE INCKEYNO = @INCKEYNO AND STHAR_GCKOD = 'C'
    IF ISNULL(@needed, 0) <= 0 RETURN

    DECLARE @stock TABLE (N INT IDENTITY(1, 1) PRIMARY KEY, SERI_NO VARCHAR(50), ACIK1 VARCHAR(50), MIKTAR DECIMAL(28, 8))
    INSERT INTO @stock (SERI_NO, ACIK1, MIKTAR)
    SELECT S.SERI_NO, MAX(S.ACIK1), SUM(CASE WHEN S.GCKOD = 'G' THEN S.MIKTAR ELSE -S.MIKTAR END)
    FROM TBLSERITRA S WITH (UPDLOCK)
    LEFT JOIN TBLSTHAR H ON H.INCKEYNO = S.STRA_INC
    WHERE S.STOK_KODU = @item AND S.SUBE_KODU = @branch AND S.DEPOKOD = @warehouse
    GROUP BY S.SERI_NO
    HAVING ROUND(SUM(CASE WHEN S.GCKOD = 'G' THEN S.MIKTAR ELSE -S.MIKTAR END), 8) > 0
       AND (@PROJE <> 'E' OR MAX(CASE WHEN S.GCKOD = 'G' AND ISNULL(H.PROJE_KODU, '') = @project THEN 1 ELSE 0 END) = 1)
    ORDER BY MIN(CASE WHEN S.GCKOD = 'G' THEN S.TARIH END), MIN(S.SIRA_NO)

    IF (SELECT ISNULL(SUM(MIKTAR), 0) FROM @stock) < @needed
    BEGIN
        RAISERROR('%s stokunun seri bakiyesi bu çıkış için yetersiz.', 16, 1, @item)
        RETURN
    END

    DECLARE @next INT, @taken DECIMAL(28, 8)
    SET @next = 0
    WHILE @needed > 0
    BEGIN
        SELECT TOP 1 @next = N, @taken = CASE WHEN MIKTAR < @needed THEN MIKTAR ELSE @needed END
        FROM @stock WHERE N > @next ORDER BY N

        INSERT INTO TBLSERITRA (KAYIT_TIPI, SERI_NO, ACIK1, STOK_KODU, STRA_INC, TARIH, GCKOD, MIKTAR, BELGENO, BELGETIP,
                                HARACIK, DEPOKOD, SIPNO, SUBE_KODU, KARSISERI)
        SELECT 'A', S.SERI_NO, S.ACIK1, @item, @INCKEYNO, H.STHAR_TARIH, 'C', @taken, H.FISNO, H.STHAR_HTUR,
               H.STHAR_ACIKLAMA, @warehouse, H.STHAR_SIPNUM, @branch, @KARSISERI
        FROM @stock S, TBLSTHAR H WHERE S.N = @next AND H.INCKEYNO = @INCKEYNO
        SET @needed = @needed - @taken
    END
END
GO
