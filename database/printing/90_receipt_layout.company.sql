-- The standard layout of cash receipts, numbered 9000 + their layout type: one page of 22 rows, to the file channel.
INSERT INTO DizaynSabitEkr (DIZAYNNO, DIZAYNTIPI, DZNADI, DZNACIK) VALUES (9018, 18, 'STANDART18', 'Standart kasa fişi')
GO
-- 80 columns of 11-point type fit across an A4 page on the graphic channel; at the default 12 points they run past it.
INSERT INTO DIZAYNGENEL (SABITID, SATSAY, SUTSAY, BASIMADEDI, PRINTERPORT, BASMAMODU, NormalFontBuyukluk)
VALUES (9018, 22, 80, 1, 5, 'N', 11)
GO
-- The amount in words stands apart from its caption, since a company of the new currency writes it unplaced.
INSERT INTO DIZAYNKALEM (GENELID, SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ONDALIK, ALANNO, ACIKLAMA, BASLIKYAZ,
                         SAYISAL, BASMAMODU)
SELECT G.GenelId, '1', F.SAHATIPI, F.SATIR, F.SUTUN, F.UZUNLUK, F.ONDALIK, F.ALANNO, F.ACIKLAMA, F.BASLIKYAZ,
       F.SAYISAL, 'N'
FROM DIZAYNGENEL G CROSS JOIN (
    SELECT 'P' AS SAHATIPI, 1 AS SATIR, 1 AS SUTUN, 30 AS UZUNLUK, 0 AS ONDALIK, 3027 AS ALANNO, '' AS ACIKLAMA,
           'H' AS BASLIKYAZ, 0 AS SAYISAL
    UNION ALL SELECT 'P', 1, 51, 23, 0, 3000, 'Fiş No: ', 'E', 0
    UNION ALL SELECT 'P', 2, 51, 17, 0, 3001, 'Tarih: ', 'E', 0
    UNION ALL SELECT 'P', 3, 51, 14, 0, 3008, 'Kasa: ', 'E', 0
    UNION ALL SELECT 'P', 5, 1, 42, 0, 3010, 'Hesap: ', 'E', 0
    UNION ALL SELECT 'P', 5, 44, 37, 0, 3026, '', 'H', 0
    UNION ALL SELECT 'P', 6, 1, 60, 0, 3011, 'Açıklama: ', 'E', 0
    UNION ALL SELECT 'P', 8, 1, 25, 2, 3012, 'Tutar: ', 'E', 1
    UNION ALL SELECT 'B', 9, 1, 8, 0, 0, 'Yalnız:', 'H', 0
    UNION ALL SELECT 'P', 9, 9, 72, 2, 3025, '', 'H', 0
    UNION ALL SELECT 'B', 12, 1, 11, 0, 0, 'Teslim Eden', 'H', 0
    UNION ALL SELECT 'B', 12, 51, 11, 0, 0, 'Teslim Alan', 'H', 0
) F
WHERE G.SABITID = 9018
GO
