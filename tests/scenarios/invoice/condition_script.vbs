' The company's script gives a line the best discount of its conditions, and never a price below the item's cost.
SetParameters "C_yedek16 = 'E', MAL_BAZI_ISKONTOSU = 'E', KADEMELI = 1"
policy = Array( _
    "For i = 0 To KosulDetaylar.Adet - 1", _
    "    rate = KosulDetaylar.Detaylar(i).IskOranlari(1)", _
    "    If rate > SonucDetay.IskOranlari(1) Then SonucDetay.IskOranlari(1) = rate", _
    "Next", _
    "If SonucDetay.KalemMiktar > 100 Then Err.Raise 1000, , ""Too many""", _
    "KavDB.SQL.Text = ""SELECT ALIS_FIAT1 FROM STSABIT WHERE STOK_KODU = ''"" & SonucDetay.KalemStokKodu & ""''""", _
    "KavDB.Open", _
    "most = 100 - 100 * KavDB.FieldByName(""ALIS_FIAT1"").AsFloat / SonucDetay.KalemBrutFiyat", _
    "If SonucDetay.IskOranlari(1) > most Then SonucDetay.IskOranlari(1) = most")
Db.Run "UPDATE TBLCARIPARAM SET C_YEDEK3 = 'E' INSERT INTO TBLKOSSCRIPT VALUES (1, '" & Join(policy, "<br>") & "')" & _
       " INSERT INTO TBLKOSULMAS (KOSUL_KOD, EKKOSULTOPLA) VALUES ('BAYI', 'E'), ('YAZ', 'H')" & _
       " INSERT INTO KOSDETAY (KOSUL_KOD, BASLANGICTARIHI, STOKKODU, DEGERI) VALUES ('BAYI', '2026-01-01', 'K001', 10)," & _
       " ('YAZ', '2026-01-01', 'K001', 30), ('YAZ', '2026-01-01', 'K004', 30)" & _
       " INSERT INTO KOSULEK (KODTURU, KOD, KOSUL_KOD, BASLANGICTAR) VALUES (5, 'BAYI', 'YAZ', '2026-01-01')"

Set invoice = NewDocument(ftSFat, "M001", 1)
invoice.Ust.KOSULKODU = "BAYI"
AddLine invoice, "K001", 1, 0
Set flour = AddLine(invoice, "K004", 101, 0)
Assert.Fails "invoice.kayitYeni", "Too many"
AssertEmptyBooks

flour.STra_GCMIK = 100
invoice.kayitYeni
Assert.Equal Db.Rows("SELECT STOK_KODU, STHAR_BF, STHAR_NF FROM TBLSTHAR ORDER BY 1"), "K001|100|70; K004|20|15"
Assert.Equal Movements(), "M001|1599|0"
