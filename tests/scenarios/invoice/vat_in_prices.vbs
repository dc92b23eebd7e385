' A company that stores its VAT inside its prices does so once, however the price came about.
SetParameters "KDVEKLENSIN = 'E'"
Set f = NewDocument(ftSFat, "M001", 1)
f.StokKartinaGoreHesapla = True
AddLine f, "K001", 2, 1
f.HesaplamalariYap
f.kayitYeni
Assert.Equal Db.Rows("SELECT STHAR_BF, STHAR_NF, STHAR_KDV FROM TBLSTHAR"), "120|120|0"
Assert.Equal Movements(), "M001|240|0"
