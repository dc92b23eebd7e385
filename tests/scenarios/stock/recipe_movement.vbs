' A movement of a product that has a recipe is saved as its production: P takes 2 H1, bought at 3 in warehouse 1.
Db.Run "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, FORMUL_TOPLAMI) VALUES ('P', 'Product', 'AD', 1)," & _
       " ('H1', 'Steel', 'KG', 1)"
Db.Run "INSERT INTO TBLSTSABITEK (STOK_KODU) SELECT STOK_KODU FROM TBLSTSABIT"
Db.Run "INSERT INTO TBLESNSTMAS (STOKKODU, OTOREC, MAMULMU, DEPO_KODU) VALUES ('P', 'H', 'E', 0), ('H1', 'H', 'H', 0)"
Db.Run "INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO) VALUES ('P', 'H1', 2, '10')"
Db.Run "INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU, DEPO_ISMI) VALUES (1, 0, 'Plant'), (2, 0, 'Store')"
Db.Run "UPDATE TBLURMPAR SET MAL_CINS1 = 'E'"
Db.Clock = #2026-03-05 09:00#
Set s = Login()

' An item without a recipe is saved as kayitYeni saves it, with the same refusals.
Set m = k.yeniStokHareket(s)
Refused "m.ReceteliKayit usdAktif, False, False", 502, "Yeni kayıt için saha atamaları yapılmalı"
m.Stok_Kodu = "H1" : m.Fisno = "A1" : m.Sthar_Gckod = "G" : m.Sthar_Htur = "A" : m.Sthar_Gcmik = 50
m.Sthar_Nf = 3 : m.Sthar_Bf = 3 : m.DEPO_KODU = 1 : m.Sthar_Tarih = #2026-03-01#
m.ReceteliKayit usdAktif, False, False
Assert.Equal Db.Rows("SELECT STOK_KODU, FISNO, STHAR_GCMIK FROM STHAR"), "H1|A1|50"
Assert.Equal Db.Row("SELECT COUNT(*) FROM STOKURS"), "0"

' The product enters its warehouse, the components leave the warehouse of entry, and the movement itself is no row.
Function Production(slip, quantity)
    Dim p
    Set p = k.yeniStokHareket(s)
    p.Stok_Kodu = "P" : p.Fisno = slip : p.Sthar_Gcmik = quantity : p.DEPO_KODU = 2 : p.GirisDepoKodu = 1
    p.Sthar_Tarih = #2026-03-02# : p.Sthar_Aciklama = "Run"
    Set Production = p
End Function

Function Slip(number)
    Slip = Db.Rows("SELECT STOK_KODU, STHAR_GCKOD, STHAR_GCMIK, STHAR_NF, DEPO_KODU FROM STHAR" & _
                   " WHERE STHAR_HTUR = 'C' AND FISNO = '" & number & "' ORDER BY INCKEYNO")
End Function

Production("", 4).ReceteliKayit usdAktif, False, False
Assert.Equal Db.Row("SELECT URETSON_FISNO, URETSON_MAMUL, URETSON_MIKTAR, URETSON_DEPO, I_YEDEK1, URETSON_TARIH," & _
                    " RECETE_TARIHI, ACIKLAMA, C_YEDEK1 FROM STOKURS"), _
             "000000000000001|P|4|2|1|2026-03-02|2026-03-05|Run|X"
Assert.Equal Slip("000000000000001"), "H1|C|8|3|1; P|G|4|6|2"

' Another without a slip number, or with one that begins with a digit, gets a slip of its own, and the earlier
' production keeps its movements.
Production("", 1).ReceteliKayit usdAktif, False, False
Assert.Equal Slip("000000000000001"), "H1|C|8|3|1; P|G|4|6|2"
Assert.Equal Slip("000000000000002"), "H1|C|2|3|1; P|G|1|6|2"
seven = k.yeniUretim(s).SonFisNumarasi("7")
Production("7X", 2).ReceteliKayit usdAktif, False, False
Assert.Equal Slip(seven), "H1|C|4|3|1; P|G|2|6|2"
Assert.Equal Db.Row("SELECT COUNT(DISTINCT URETSON_FISNO) FROM STOKURS"), "3"
Assert.Equal Db.Row("SELECT TOP_GIRIS_MIK, TOP_CIKIS_MIK FROM STOKPH WHERE STOK_KODU = 'H1' AND DEPO_KODU = 1"), "50|14"

' A slip that fails undoes its production record too.
Db.Run "CREATE TRIGGER NO_INSERT_TBLSTHAR ON TBLSTHAR AFTER INSERT AS RAISERROR('forbidden', 16, 1)"
Refused "Production(""B1"", 1).ReceteliKayit usdAktif, False, False", 700, "forbidden"
Db.Run "DROP TRIGGER NO_INSERT_TBLSTHAR"
Assert.Equal Db.Row("SELECT COUNT(*) FROM STOKURS"), "3"

' Without TransactSupport the client's transaction holds it all, and its rollback leaves nothing.
Set p = Production("B1", 1)
p.TransactSupport = False
p.KavrinTransaction ttBaslat
p.ReceteliKayit usdAktif, False, False
p.KavrinTransaction ttGeriAl
Assert.Equal Db.Row("SELECT COUNT(*) FROM STOKURS"), "3"
Assert.Equal Db.Row("SELECT COUNT(*) FROM STHAR WHERE STOK_KODU = 'P'"), "3"
