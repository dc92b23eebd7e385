' Money moves between boxes, and either row cancels both.
Db.Run "INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN, MERKEZMI) VALUES (1, 1, 'Şube', 'H')"
Db.Run "INSERT INTO TBLKASAMAS (SUBE_KODU, KSMAS_KOD, MUH_KOD) VALUES (1, 'SB', '100-01-001')"
Set s = Login()

Sub Transfer(sender, branch)
    Set kasa = Movement("T", "C", "", 75)
    kasa.KsMas_Kod = sender
    kasa.Yedek1 = "01"
    kasa.DovizTut = 3
    Assert.IsTrue kasa.KasaIslem(tkKasaTransfer)
    Assert.Equal kasa.KsMas_Kod & kasa.IO & kasa.Yedek1, "01G" & sender
    Assert.Equal Db.Rows("SELECT KSMAS_KOD, IO, YEDEK1, TUTAR, DOVIZTUT, SUBE_KODU FROM TBLKASA ORDER BY SIRA"), _
        sender & "|C|01|75|0|" & branch & "; 01|G|" & sender & "|75|3|0"
    Assert.Equal CStr(kasa.Yedek9), Db.Row("SELECT SIRA FROM TBLKASA WHERE IO = 'C'")
    Assert.Equal Ledger(), "100-01-001|-75; 100-01-002|75"
End Sub

Transfer "00", 0
Cancel "IO = 'C'"
AssertEmptyBooks
Transfer "SB", 1
Cancel "IO = 'G'"
AssertEmptyBooks

' A half whose other half cannot be found is not cancelled alone.
Transfer "00", 0
incoming = Db.Row("SELECT ZAMAN FROM TBLKASA WHERE IO = 'G'")
Db.Run "UPDATE TBLKASA SET ZAMAN = '23:59:59' WHERE IO = 'G'"
Refused "Stored(""IO = 'C'"").KasaIslem tkKasaIptal", 500, "Transferin diğer kaydı bulunamadı"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLKASA"), "2"
Assert.Equal Ledger(), "100-01-001|-75; 100-01-002|75"
Db.Run "UPDATE TBLKASA SET ZAMAN = '" & incoming & "' WHERE IO = 'G'"
Cancel "IO = 'C'"
AssertEmptyBooks

Set kasa = Movement("T", "C", "", 75)
kasa.Yedek1 = "YOK"
Refused "kasa.KasaIslem tkKasaTransfer", 401, "00 kodlu kasa tanımsız."
kasa.Yedek1 = "01"
kasa.IO = "G"
Refused "kasa.KasaIslem tkKasaTransfer", 203, "Transfer Kaydı - IO Kod (C)ikis olmalidir."
kasa.IO = "C"
kasa.KsMas_Kod = "YOK"
Refused "kasa.KasaIslem tkKasaTransfer", 405, "KASA tablosuna kayıt yapılırken hata oluştu."
AssertEmptyBooks
