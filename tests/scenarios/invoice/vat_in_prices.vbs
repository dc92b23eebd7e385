' A company that stores its VAT inside its prices does so once, however the price came about.
SetParameters "KDVEKLENSIN = 'E', IRSSAKLANSIN = 'E'"
Set f = NewDocument(ftSFat, "M001", 1)
f.StokKartinaGoreHesapla = True
AddLine f, "K001", 2, 1
f.HesaplamalariYap
f.kayitYeni
Assert.Equal Db.Rows("SELECT STHAR_BF, STHAR_NF, STHAR_KDV FROM TBLSTHAR"), "120|120|0"
Assert.Equal Movements(), "M001|240|0"

' A dispatch note keeps its VAT apart. The invoice that bills it holds that VAT in its prices, and posts it as VAT, as
' the first invoice does.
SaveDocument ftSIrs, "M001", 2, "K001", 2, 100
Loaded(ftSIrs, "M001", 2).Irsaliye2Fatura NewDocument(ftSFat, "M001", 3)
Assert.Equal Db.Rows("SELECT FTIRSIP, RIGHT(FATIRS_NO, 2), BRUTTUTAR, KDV, GENELTOPLAM FROM TBLFATUIRS ORDER BY 2"), _
             "1|01|240|0|240; A|02|200|40|240; 1|03|240|0|240"
Assert.Equal Db.Rows("SELECT STHAR_BF, STHAR_KDV FROM TBLSTHAR WHERE STHAR_FTIRSIP = '1' ORDER BY FISNO"), _
             "120|0; 120|0"
Assert.Equal Ledger(), "120-01-001|480; 391-01-001|-80; 600-01-001|-400"
