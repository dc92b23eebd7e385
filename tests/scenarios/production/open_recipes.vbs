' The open-recipe analysis of a range: what one of each product takes of each component, over every level.
'   P (makes 2): 6 H1, 5 H3 fixed, 2 Y, 0 Z        Y (makes 4): 8 H2, 4 Z        Z (makes 0, so 1): 3 H1
Db.Run "INSERT INTO STSABIT (STOK_KODU, FORMUL_TOPLAMI) VALUES ('A', 1), ('P', 2), ('W', 1), ('Y', 1), ('Z', 0)," & _
       " ('H1', 1), ('H2', 1), ('H3', 1)"
Db.Run "INSERT INTO ESNSTMAS (STOKKODU, MAMULMU, XFORMUL_TOPLAMI) VALUES ('A', 'E', 1), ('P', 'E', NULL), ('Y', 'E', 4)," & _
       " ('Z', 'E', 0), ('H1', 'H', 1), ('H2', 'H', 1), ('H3', 'H', 1)"
Db.Run "INSERT INTO STOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, MIKTARSABITLE, OPNO, OPR_BIL) VALUES" & _
       " ('A', 'H1', 1, 'H', '10', 'B'), ('P', 'H1', 6, 'H', '30', 'B'), ('P', 'H3', 5, 'E', '10', 'B')," & _
       " ('P', 'Y', 2, 'H', '20', 'B'), ('P', 'Z', 0, 'H', '40', 'B'), ('P', 'KAYNAK', 1, 'H', '50', 'O')," & _
       " ('W', 'H1', 1, 'H', '10', 'B'), ('Y', 'H2', 8, 'H', '10', 'B'), ('Y', 'Z', 4, 'H', '20', 'B')," & _
       " ('Z', 'H1', 3, 'H', '10', 'B')"
' Another branch's analysis, and an earlier one of this branch.
Db.Run "INSERT INTO TBLACIKREC (ISLETME_KODU, SUBE_KODU, ANAMAMUL_KODU, SEVIYE, SIRA) VALUES (1, 5, 'B5', 0, 1), (1, 0, 'OLD', 0, 1)"
Set s = Login()

Const analysis = "SELECT ANAMAMUL_KODU, SEVIYE, SIRA, RECETEMIKTAR, MAMUL_KODU, HAM_KODU, OPNO FROM TBLACIKREC WHERE SUBE_KODU = 0 ORDER BY ANAMAMUL_KODU, SIRA"

' From P to Y: A is before the range, W has no production record, Z is after it. SIRA starts again with each product.
s.AcikReceteAnaliziCalistir "P", "Y", "", arbsKodSirasi
Assert.Equal Db.Rows(analysis), _
    "P|0|1|0.5|P|P|30; P|1|2|3|P|H1|30; P|1|3|5|P|H3|10; P|1|4|1|P|Y|20; P|2|5|2|Y|H2|10; P|2|6|1|Y|Z|20; " & _
    "P|3|7|3|Z|H1|10; P|1|8|0|P|Z|40; " & _
    "Y|0|1|0.25|Y|Y|10; Y|1|2|2|Y|H2|10; Y|1|3|1|Y|Z|20; Y|2|4|3|Z|H1|10"
Assert.Equal Db.Rows("SELECT ISLETME_KODU, SUBE_KODU, ANAMAMUL_KODU FROM TBLACIKREC WHERE SUBE_KODU = 5 OR SIRA = 2 ORDER BY SUBE_KODU, ANAMAMUL_KODU"), _
    "1|0|P; 1|0|Y; 1|5|B5"

' By entry the components come in the order of their operations; an open range takes every product.
s.AcikReceteAnaliziCalistir "", "", "", arbsGirisSirasi
Assert.Equal Db.Rows("SELECT HAM_KODU FROM TBLACIKREC WHERE ANAMAMUL_KODU = 'P' ORDER BY SIRA"), "P; H3; Y; H2; Z; H1; H1; Z"
Assert.Equal Db.Rows("SELECT ANAMAMUL_KODU, COUNT(*) FROM TBLACIKREC WHERE SUBE_KODU = 0 GROUP BY ANAMAMUL_KODU"), _
    "A|2; P|8; Y|4; Z|2"

' A recipe that contains itself stops the run with the way round it, and the last analysis stays.
Db.Run "INSERT INTO STOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO, OPR_BIL) VALUES ('Z', 'P', 1, '20', 'B')"
Refused "s.AcikReceteAnaliziCalistir ""P"", ""P"", """", arbsKodSirasi", 700, "Reçete kendini içeriyor: P > Y > Z > P"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLACIKREC WHERE SUBE_KODU = 0"), "16"
Db.Run "DELETE FROM STOKURM WHERE MAMUL_KODU = 'Z' AND HAM_KODU = 'P'"

' With a revision, the lines up to it that it has not replaced yet: an end revision of zeros is open.
Db.Run "INSERT INTO STSABIT (STOK_KODU, FORMUL_TOPLAMI) VALUES ('V', 1)"
Db.Run "INSERT INTO ESNSTMAS (STOKKODU, MAMULMU) VALUES ('V', 'E')"
Db.Run "INSERT INTO STOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO, GEC_FLAG, SETNO, GEC_SON_SETNO) VALUES" & _
       " ('V', 'H1', 1, '10', 0, '00000002', NULL), ('V', 'H2', 1, '20', 1, '00000001', '00000003')," & _
       " ('V', 'H3', 1, '30', 0, '00000005', NULL), ('V', 'Z', 1, '40', 1, '00000001', '00000000')"
Db.Run "INSERT INTO REVYANSNO (REVNO, YANSITMANO, KULAMAC) VALUES ('00000004', '00000004', 'R')"
Db.Run "UPDATE STOKURM SET SETNO = '00000001' WHERE MAMUL_KODU = 'Z'"
s.AcikReceteAnaliziCalistir "V", "V", "00000004", arbsKodSirasi
Assert.Equal Db.Rows("SELECT HAM_KODU, SETNO FROM TBLACIKREC WHERE SUBE_KODU = 0 ORDER BY SIRA"), _
    "V|00000002; H1|00000002; Z|00000001; H1|00000001"
s.AcikReceteAnaliziCalistir "V", "V", "", arbsKodSirasi
Assert.Equal Db.Rows("SELECT HAM_KODU FROM TBLACIKREC WHERE SUBE_KODU = 0 ORDER BY SIRA"), "V; H1; H3"

' The analysis writes and deletes.
DemoteAdmin
Grant 14, 90, "QI"
Set clerk = Login()
Refused "clerk.AcikReceteAnaliziCalistir """", """", """", arbsKodSirasi", 301, "Açık Reçete Analizi Çalıştırma işlemi için"
