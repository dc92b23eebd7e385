' A customer need have no extra values.
Db.Run "DELETE FROM TBLCASABITEK"

' 2 x 100 at 20% and 4 x 50 less a tenth at 10%, due in the account's 30 days.
Set f = NewDocument(ftSFat, "M002", 1)
f.kalemYeni("K001").STra_GCMIK = 2
AddLine(f, "K003", 4, 50).STra_SatIsk = 10
f.kayitYeni

Assert.Equal Array(f.Ust.BRUTTUTAR, f.Ust.SAT_ISKT, f.Ust.KDV, f.Ust.GENELTOPLAM), Array(400, 20, 58, 438)
Assert.Equal f.Ust.ODEMETARIHI, #2026-07-15#
Assert.Equal f.YedekKalem(1).STra_NF, 45
Assert.Equal Session().SonFaturaNo(ftSFat), No(1)
Assert.Equal Db.Rows("SELECT SIRA, STOK_KODU, STHAR_GCMIK, STHAR_NF, STHAR_ODEGUN FROM TBLSTHAR ORDER BY SIRA"), _
             "1|K001|2|100|30; 2|K003|4|45|30"
Assert.Equal Movements(), "M002|438|0"
Assert.Equal Ledger(), "120-01-001|438; 391-01-001|-40; 391-01-002|-18; 600-01-001|-380"
Assert.Equal StockOf("K001", 0), -2
Db.CheckBooks

Set stored = Loaded(ftSFat, "M002", 1)
Assert.Equal Array(stored.KalemAdedi, stored.Kalem(1).STra_SatIsk, stored.Ust.GENELTOPLAM), Array(2, 10, 438)
Assert.IsTrue stored.MuhasebelesmisBelge
Refused "stored.kayitDuzelt", 704, "Bu islem desteklenmemektedir."
Refused "stored.kalemSil 0", 700, "sadece yeni belgelerde"

' Saving over it, twice, replaces what it has posted.
stored.KayitliNumaraOtomatikGuncellensin = True
AddLine stored, "K005", 1, 62
stored.kayitYeni
stored.Kalem(0).STra_GCMIK = 1
stored.kayitYeni
Assert.Equal Movements(), "M002|380|0"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLSTHAR"), "3"
Db.CheckBooks

' A number and an account are enough to delete it.
NewDocument(ftSFat, "M002", 1).kayitSil
AssertEmptyBooks
Assert.Equal StockOf("K001", 0), 0
Refused "stored.kayitSil", 401, "Fatura bulunurken hata oluştu."

' Codes named in another case are saved as their cards have them, on the lines as on the header.
Set f = NewDocument(ftSFat, "m002", 2)
AddLine f, "k001", 1, 100
Assert.Equal f.Kalem(0).StokKodu, "K001"
f.kayitYeni
Assert.Equal Db.Row("SELECT CARI_KODU FROM TBLFATUIRS"), "M002"
Assert.Equal Db.Rows("SELECT STOK_KODU FROM TBLSTHAR"), "K001"
