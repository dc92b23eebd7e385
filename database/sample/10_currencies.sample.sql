-- Currencies belong to all companies, so those of an installation that has any are left alone. In a new one the dollar
-- is 1 and the euro 2. The rates are made up.
IF NOT EXISTS (SELECT * FROM KAVRIN..KUR)
BEGIN
    INSERT INTO KAVRIN..KUR (BIRIM, ISIM, KAVRINSIRA) VALUES (1, 'USD', 1), (1, 'EUR', 20)

    DECLARE @newYear DATETIME
    SELECT @newYear = CAST(SIRKETYILI AS VARCHAR(4)) + '0101' FROM KAVRIN..SIRKETLER30 WHERE SIRKET = DB_NAME()
    DECLARE @dollar INT = (SELECT SIRA FROM KAVRIN..KUR WHERE ISIM = 'USD')
    DECLARE @euro INT = (SELECT SIRA FROM KAVRIN..KUR WHERE ISIM = 'EUR')
    INSERT INTO KAVRIN..YTLDOVIZ (SIRA, TARIH, DOV_ALIS, DOV_SATIS, EFF_ALIS, EFF_SATIS) VALUES
        (@dollar, @newYear, 38, 38.5, 37.9, 38.6),
        (@dollar, DATEADD(MONTH, 5, @newYear), 40, 40.5, 39.9, 40.6),
        (@euro, @newYear, 44, 44.5, 43.9, 44.6),
        (@euro, DATEADD(MONTH, 5, @newYear), 50, 50.5, 49.9, 50.6)
END
GO
