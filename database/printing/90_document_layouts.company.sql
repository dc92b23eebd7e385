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
-- 92 columns of 10-point type fit across an A4 page on the graphic channel, so that a long customer title (60
-- characters) and item name (40) print whole; a text printer takes the same columns.
INSERT INTO DIZAYNGENEL (SABITID, SATSAY, SUTSAY, MAXKALADEDI, KALBASSAT, NAKLIYEKSAT, TOPKALSONUNDA, BASIMADEDI,
                         PRINTERPORT, KDVDAHILMI, BASMAMODU, NormalFontBuyukluk)
SELECT DIZAYNNO, 66, 92, 30, 12, 43, 'E', 1, 8, 'H', 'N', 10 FROM DizaynSabitEkr WHERE DIZAYNNO > 9000
GO
-- Its fields: the header (area 1), a row for each line (2) and the totals that follow the lines (3). Amounts are
-- numeric fields (SAYISAL 1), so that the amount of the lines can be totalled. The seller heads the page, from the
-- company's card of the document's branch (program field 7005), a company without a title by its database's name as
-- everywhere; the customer follows.
INSERT INTO DIZAYNKALEM (GENELID, SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ONDALIK, ALANNO, ACIKLAMA, BASLIKYAZ,
                         SAYISAL, TOPLAMAL, SONSAYFATOP, KOORKORU, BASMAMODU, SQLKISIT)
SELECT G.GenelId, F.SAHAYERI, F.SAHATIPI, F.SATIR, F.SUTUN, F.UZUNLUK, F.ONDALIK, F.ALANNO, F.ACIKLAMA, F.BASLIKYAZ,
       CASE WHEN F.ONDALIK > 0 THEN 1 ELSE 0 END, F.TOPLAMAL, F.TOPLAMAL, 'E', F.BASMAMODU, F.SQLKISIT
FROM DIZAYNGENEL G CROSS JOIN (
    SELECT '1' AS SAHAYERI, 'S' AS SAHATIPI, 1 AS SATIR, 1 AS SUTUN, 60 AS UZUNLUK, 0 AS ONDALIK, 0 AS ALANNO,
           '' AS ACIKLAMA, 'H' AS BASLIKYAZ, 'H' AS TOPLAMAL, 'B' AS BASMAMODU,
           'ISNULL(NULLIF(RTRIM(FIRMA_ADI), ''''), UPPER(DB_NAME())) FROM TBLPARAM WHERE SUBE_KODU = VT_Sayisal({7005})'
               AS SQLKISIT
    UNION ALL SELECT '1', 'P', 1, 63, 30, 0, 6002, '', 'H', 'H', 'B', NULL
    UNION ALL SELECT '1', 'S', 2, 1, 60, 0, 0, '', 'H', 'H', 'N',
                     'ADRES FROM TBLSUBELER WHERE SUBE_KODU = VT_Sayisal({7005})'
    UNION ALL SELECT '1', 'P', 2, 63, 30, 0, 6000, 'Belge No: ', 'E', 'H', 'N', NULL
    UNION ALL SELECT '1', 'S', 3, 1, 60, 0, 0, '', 'H', 'H', 'N',
                     'ILCE FROM TBLSUBELER WHERE SUBE_KODU = VT_Sayisal({7005})'
    UNION ALL SELECT '1', 'P', 3, 63, 20, 0, 6001, 'Tarih: ', 'E', 'H', 'N', NULL
    UNION ALL SELECT '1', 'S', 4, 1, 36, 0, 0, 'Vergi Dairesi: ', 'E', 'H', 'N',
                     'VDAIRE FROM TBLSUBELER WHERE SUBE_KODU = VT_Sayisal({7005})'
    UNION ALL SELECT '1', 'S', 4, 38, 24, 0, 0, 'Vergi No: ', 'E', 'H', 'N',
                     'VNO FROM TBLSUBELER WHERE SUBE_KODU = VT_Sayisal({7005})'
    UNION ALL SELECT '1', 'P', 4, 63, 10, 0, 7000, 'Sayfa: ', 'E', 'H', 'N', NULL
    UNION ALL SELECT '1', 'P', 6, 1, 15, 0, 5000, '', 'H', 'H', 'N', NULL
    UNION ALL SELECT '1', 'P', 6, 17, 60, 0, 5003, '', 'H', 'H', 'B', NULL
    UNION ALL SELECT '1', 'P', 7, 1, 92, 0, 5008, '', 'H', 'H', 'N', NULL
    UNION ALL SELECT '1', 'P', 8, 1, 60, 0, 5040, '', 'H', 'H', 'N', NULL
    UNION ALL SELECT '1', 'P', 9, 1, 36, 0, 5010, 'Vergi Dairesi: ', 'E', 'H', 'N', NULL
    UNION ALL SELECT '1', 'P', 9, 38, 24, 0, 5011, 'Vergi No: ', 'E', 'H', 'N', NULL
    UNION ALL SELECT '1', 'B', 11, 1, 15, 0, 0, 'Stok Kodu', 'H', 'H', 'N', NULL
    UNION ALL SELECT '1', 'B', 11, 17, 40, 0, 0, 'Stok Adı', 'H', 'H', 'N', NULL
    UNION ALL SELECT '1', 'B', 11, 58, 10, 0, 0, 'Miktar', 'H', 'H', 'N', NULL
    UNION ALL SELECT '1', 'B', 11, 69, 10, 0, 0, 'Fiyat', 'H', 'H', 'N', NULL
    UNION ALL SELECT '1', 'B', 11, 80, 13, 0, 0, 'Tutar', 'H', 'H', 'N', NULL
    UNION ALL SELECT '2', 'P', 0, 1, 15, 0, 4000, '', 'H', 'H', 'N', NULL
    UNION ALL SELECT '2', 'P', 0, 17, 40, 0, 4002, '', 'H', 'H', 'N', NULL
    UNION ALL SELECT '2', 'P', 0, 58, 10, 2, 8001, '', 'H', 'H', 'N', NULL
    UNION ALL SELECT '2', 'P', 0, 69, 10, 2, 8002, '', 'H', 'H', 'N', NULL
    UNION ALL SELECT '2', 'P', 0, 80, 13, 2, 8004, '', 'H', 'E', 'N', NULL
    UNION ALL SELECT '3', 'P', 2, 59, 34, 2, 6010, 'Brüt Tutar: ', 'E', 'H', 'N', NULL
    UNION ALL SELECT '3', 'P', 3, 59, 34, 2, 6011, 'İskonto: ', 'E', 'H', 'N', NULL
    UNION ALL SELECT '3', 'P', 4, 59, 34, 2, 6016, 'KDV: ', 'E', 'H', 'N', NULL
    UNION ALL SELECT '3', 'P', 5, 59, 34, 2, 6019, 'Genel Toplam: ', 'E', 'H', 'N', NULL
    UNION ALL SELECT '3', 'P', 6, 1, 92, 0, 6026, 'Yalnız: ', 'E', 'H', 'N', NULL
) F
WHERE G.SABITID > 9000
GO
