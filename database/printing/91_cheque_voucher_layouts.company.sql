-- The standard layouts of cheques and notes, one document a page of 24 rows (9011 own cheques, 9012 customers'
-- notes, 9015 own notes), and of vouchers (9014): each numbered 9000 + its print kind, to the file channel.
INSERT INTO DizaynSabitEkr (DIZAYNNO, DIZAYNTIPI, DZNADI, DZNACIK) VALUES
    (9011, 11, 'STANDART11', 'Standart çek'),
    (9012, 12, 'STANDART12', 'Standart müşteri senedi'),
    (9015, 15, 'STANDART15', 'Standart borç senedi'),
    (9014, 14, 'STANDART14', 'Standart dekont')
GO
-- 80 columns of 11-point type fit across an A4 page on the graphic channel; at the default 12 points they run past it.
INSERT INTO DIZAYNGENEL (SABITID, SATSAY, SUTSAY, BASIMADEDI, PRINTERPORT, BASMAMODU, NormalFontBuyukluk)
SELECT DIZAYNNO, 24, 80, 1, 5, 'N', 11 FROM DizaynSabitEkr WHERE DIZAYNNO IN (9011, 9012, 9015)
GO
-- The account is the giver of a customer's paper and the receiver of an own one; its title and the receiver's take
-- 60 characters. A company of the new currency has its amount in words without the field's title.
INSERT INTO DIZAYNKALEM (GENELID, SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ONDALIK, ALANNO, ACIKLAMA, BASLIKYAZ,
                         SAYISAL, KOORKORU, BASMAMODU)
SELECT G.GenelId, '1', F.SAHATIPI, F.SATIR, F.SUTUN, F.UZUNLUK, F.ONDALIK, F.ALANNO, F.ACIKLAMA, F.BASLIKYAZ,
       CASE WHEN F.ONDALIK > 0 THEN 1 ELSE 0 END, 'H', 'N'
FROM DIZAYNGENEL G CROSS JOIN (
    SELECT 'P' AS SAHATIPI, 1 AS SATIR, 1 AS SUTUN, 50 AS UZUNLUK, 0 AS ONDALIK, 7000 AS ALANNO, '' AS ACIKLAMA,
           'H' AS BASLIKYAZ
    UNION ALL SELECT 'P', 1, 51, 25, 0, 6000, 'Belge No: ', 'E'
    UNION ALL SELECT 'P', 2, 51, 20, 0, 6002, 'Vade: ', 'E'
    UNION ALL SELECT 'P', 4, 1, 15, 0, 5000, '', 'H'
    UNION ALL SELECT 'P', 4, 17, 60, 0, 5003, '', 'H'
    UNION ALL SELECT 'P', 5, 1, 70, 0, 5008, '', 'H'
    UNION ALL SELECT 'P', 6, 1, 31, 0, 5040, '', 'H'
    UNION ALL SELECT 'P', 8, 1, 30, 2, 6014, 'Tutar: ', 'E'
    UNION ALL SELECT 'P', 8, 35, 26, 0, 6034, 'Seri: ', 'E'
    UNION ALL SELECT 'B', 9, 1, 8, 0, 0, 'Yalnız:', 'H'
    UNION ALL SELECT 'P', 9, 9, 72, 0, 6038, '', 'H'
    UNION ALL SELECT 'P', 10, 1, 80, 0, 6041, 'Vade: ', 'E'
    UNION ALL SELECT 'P', 12, 1, 68, 0, 6042, 'Lehtar: ', 'E'
    UNION ALL SELECT 'P', 12, 71, 10, 0, 7045, 'Nüsha: ', 'E'
) F
WHERE G.SABITID IN (9011, 9012, 9015)
GO
-- A voucher on 92 columns of 10-point type, as the documents: 20 lines a page from row 8, each on two rows, the
-- account's title (60 characters) and the amount on the first and the note under the title, so that a long title and
-- a long note print whole; the sums of both sides after the last line, and who prepared, approved and checked it
-- below them.
INSERT INTO DIZAYNGENEL (SABITID, SATSAY, SUTSAY, MAXKALADEDI, KALBASSAT, NAKLIYEKSAT, TOPKALSONUNDA, BASIMADEDI,
                         PRINTERPORT, BASMAMODU, NormalFontBuyukluk)
VALUES (9014, 66, 92, 40, 8, 49, 'E', 1, 5, 'N', 10)
GO
INSERT INTO DIZAYNKALEM (GENELID, SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ONDALIK, ALANNO, ACIKLAMA, BASLIKYAZ,
                         SAYISAL, KOORKORU, BASMAMODU)
SELECT G.GenelId, F.SAHAYERI, F.SAHATIPI, F.SATIR, F.SUTUN, F.UZUNLUK, F.ONDALIK, F.ALANNO, F.ACIKLAMA, F.BASLIKYAZ,
       CASE WHEN F.ONDALIK > 0 THEN 1 ELSE 0 END, 'E', 'N'
FROM DIZAYNGENEL G CROSS JOIN (
    SELECT '1' AS SAHAYERI, 'P' AS SAHATIPI, 1 AS SATIR, 1 AS SUTUN, 60 AS UZUNLUK, 0 AS ONDALIK, 7000 AS ALANNO,
           '' AS ACIKLAMA, 'H' AS BASLIKYAZ
    UNION ALL SELECT '1', 'P', 1, 63, 12, 0, 8000, 'Seri: ', 'E'
    UNION ALL SELECT '1', 'P', 1, 81, 12, 0, 8001, 'No: ', 'E'
    UNION ALL SELECT '1', 'P', 2, 63, 20, 0, 8004, 'Tarih: ', 'E'
    UNION ALL SELECT '1', 'B', 6, 1, 15, 0, 0, 'Kod', 'H'
    UNION ALL SELECT '1', 'B', 6, 17, 60, 0, 0, 'Hesap Adı / Açıklama', 'H'
    UNION ALL SELECT '1', 'B', 6, 78, 3, 0, 0, 'B/A', 'H'
    UNION ALL SELECT '1', 'B', 6, 88, 5, 0, 0, 'Tutar', 'H'
    UNION ALL SELECT '2', 'P', 0, 1, 15, 0, 8008, '', 'H'
    UNION ALL SELECT '2', 'P', 0, 17, 60, 0, 8036, '', 'H'
    UNION ALL SELECT '2', 'P', 0, 78, 1, 0, 8016, '', 'H'
    UNION ALL SELECT '2', 'P', 0, 80, 13, 2, 8017, '', 'H'
    UNION ALL SELECT '2', 'P', 1, 17, 60, 0, 8012, '', 'H'
    UNION ALL SELECT '3', 'P', 2, 63, 30, 2, 8037, 'Borç Toplamı: ', 'E'
    UNION ALL SELECT '3', 'P', 3, 63, 30, 2, 8038, 'Alacak Toplamı: ', 'E'
    UNION ALL SELECT '3', 'P', 5, 1, 30, 0, 8052, 'Hazırlayan: ', 'E'
    UNION ALL SELECT '3', 'P', 5, 32, 30, 0, 8053, 'Onaylayan: ', 'E'
    UNION ALL SELECT '3', 'P', 5, 63, 30, 0, 8054, 'Kontrol Eden: ', 'E'
) F
WHERE G.SABITID = 9014
GO
-- Each page names its kind under the company.
INSERT INTO DIZAYNKALEM (GENELID, SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ACIKLAMA, BASLIKYAZ, SAYISAL, KOORKORU,
                         BASMAMODU)
SELECT G.GenelId, '1', 'B', 2, 1, 30, T.BASLIK, 'H', 0, 'H', 'B'
FROM DIZAYNGENEL G JOIN (
    SELECT 9011 AS SABITID, 'Çek' AS BASLIK
    UNION ALL SELECT 9012, 'Müşteri Senedi'
    UNION ALL SELECT 9015, 'Borç Senedi'
    UNION ALL SELECT 9014, 'Dekont'
) T ON T.SABITID = G.SABITID
GO
