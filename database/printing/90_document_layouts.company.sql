-- The standard layout of each kind of commercial document, numbered 9000 + its layout type: a page of 66 rows with
-- 30 lines from row 12, their amounts carried at each page break, and the totals after the last line. It prints
-- on pages (channel 8), which a server writes to the PDF file of the printer settings, as a user who asks for paper
-- expects; channel 5 makes it a text file for a dot-matrix printer. A company changes it or adds its own.
INSERT INTO DizaynSabitEkr (DIZAYNNO, DIZAYNTIPI, DZNADI, DZNACIK) VALUES
    (9001, 1, 'STANDART1', 'Standart satış faturası'),
    (9002, 2, 'STANDART2', 'Standart alış faturası'),
    (9003, 3, 'STANDART3', 'Standart satış irsaliyesi'),
    (9004, 4, 'STANDART4', 'Standart alış irsaliyesi'),
    (9005, 5, 'STANDART5', 'Standart satış siparişi'),
    (9006, 6, 'STANDART6', 'Standart alış siparişi'),
    (9007, 7, 'STANDART7', 'Standart depolar arası transfer'),
    (9008, 8, 'STANDART8', 'Standart ambar fişi'),
    (9025, 25, 'STANDART25', 'Standart satış talebi'),
    (9026, 26, 'STANDART26', 'Standart alış talebi'),
    (9027, 27, 'STANDART27', 'Standart satış teklifi'),
    (9028, 28, 'STANDART28', 'Standart alış teklifi')
GO
-- 80 columns of 11-point type fit across an A4 page on the graphic channel; at the default 12 points they run past it.
INSERT INTO DIZAYNGENEL (SABITID, SATSAY, SUTSAY, MAXKALADEDI, KALBASSAT, NAKLIYEKSAT, TOPKALSONUNDA, BASIMADEDI,
                         PRINTERPORT, KDVDAHILMI, BASMAMODU, NormalFontBuyukluk)
SELECT DIZAYNNO, 66, 80, 30, 12, 43, 'E', 1, 8, 'H', 'N', 11 FROM DizaynSabitEkr WHERE DIZAYNNO > 9000
GO
-- Its fields: the header (area 1), a row for each line (2) and the totals that follow the lines (3). Amounts are
-- numeric fields (SAYISAL 1), so that the amount of the lines can be totalled.
INSERT INTO DIZAYNKALEM (GENELID, SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ONDALIK, ALANNO, ACIKLAMA, BASLIKYAZ,
                         SAYISAL, TOPLAMAL, SONSAYFATOP, KOORKORU, BASMAMODU)
SELECT G.GenelId, F.SAHAYERI, F.SAHATIPI, F.SATIR, F.SUTUN, F.UZUNLUK, F.ONDALIK, F.ALANNO, F.ACIKLAMA, F.BASLIKYAZ,
       CASE WHEN F.ONDALIK > 0 THEN 1 ELSE 0 END, F.TOPLAMAL, F.TOPLAMAL, 'E', 'N'
FROM DIZAYNGENEL G CROSS JOIN (
    SELECT '1' AS SAHAYERI, 'P' AS SAHATIPI, 1 AS SATIR, 1 AS SUTUN, 30 AS UZUNLUK, 0 AS ONDALIK, 6002 AS ALANNO,
           '' AS ACIKLAMA, 'H' AS BASLIKYAZ, 'H' AS TOPLAMAL
    UNION ALL SELECT '1', 'P', 1, 51, 25, 0, 6000, 'Belge No: ', 'E', 'H'
    UNION ALL SELECT '1', 'P', 2, 51, 20, 0, 6001, 'Tarih: ', 'E', 'H'
    UNION ALL SELECT '1', 'P', 3, 1, 15, 0, 5000, '', 'H', 'H'
    UNION ALL SELECT '1', 'P', 3, 17, 50, 0, 5003, '', 'H', 'H'
    UNION ALL SELECT '1', 'P', 4, 1, 70, 0, 5008, '', 'H', 'H'
    UNION ALL SELECT '1', 'P', 5, 1, 31, 0, 5040, '', 'H', 'H'
    UNION ALL SELECT '1', 'P', 6, 1, 66, 0, 5039, '', 'H', 'H'
    UNION ALL SELECT '1', 'P', 7, 51, 10, 0, 7000, 'Sayfa: ', 'E', 'H'
    UNION ALL SELECT '1', 'B', 10, 1, 15, 0, 0, 'Stok Kodu', 'H', 'H'
    UNION ALL SELECT '1', 'B', 10, 17, 25, 0, 0, 'Stok Adı', 'H', 'H'
    UNION ALL SELECT '1', 'B', 10, 43, 10, 0, 0, 'Miktar', 'H', 'H'
    UNION ALL SELECT '1', 'B', 10, 54, 12, 0, 0, 'Fiyat', 'H', 'H'
    UNION ALL SELECT '1', 'B', 10, 67, 14, 0, 0, 'Tutar', 'H', 'H'
    UNION ALL SELECT '2', 'P', 0, 1, 15, 0, 4000, '', 'H', 'H'
    UNION ALL SELECT '2', 'P', 0, 17, 25, 0, 4002, '', 'H', 'H'
    UNION ALL SELECT '2', 'P', 0, 43, 10, 2, 8001, '', 'H', 'H'
    UNION ALL SELECT '2', 'P', 0, 54, 12, 2, 8002, '', 'H', 'H'
    UNION ALL SELECT '2', 'P', 0, 67, 14, 2, 8004, '', 'H', 'E'
    UNION ALL SELECT '3', 'P', 2, 47, 34, 2, 6010, 'Brüt Tutar: ', 'E', 'H'
    UNION ALL SELECT '3', 'P', 3, 47, 34, 2, 6011, 'İskonto: ', 'E', 'H'
    UNION ALL SELECT '3', 'P', 4, 47, 34, 2, 6016, 'KDV: ', 'E', 'H'
    UNION ALL SELECT '3', 'P', 5, 47, 34, 2, 6019, 'Genel Toplam: ', 'E', 'H'
    UNION ALL SELECT '3', 'P', 6, 1, 80, 0, 6026, 'Yalnız: ', 'E', 'H'
) F
WHERE G.SABITID > 9000
GO
