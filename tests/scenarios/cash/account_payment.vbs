' A customer pays, a supplier is paid, and both are cancelled.
Db.Run "UPDATE TBLKASAMAS SET KSSONDEV_T = 200 WHERE KSMAS_KOD = '00'"
Set s = Login()
Set kasa = Movement("C", "G", "M003", 100)
Refused "kasa.KasaSonBakiye", 203, "Kasa hareketi yok."
kasa.Fisno = "T1"
Assert.IsTrue kasa.KasaIslem(tkCariOdeme)
Set kasa = Movement("C", "C", "S001", 30.5)
kasa.CariEfektifTarih = #2026-07-01#
kasa.CariHareketAciklama = "Avans"
Assert.IsTrue kasa.Islem(tkCariOdeme)

Assert.Equal Db.Row("SELECT FISNO, IO, TIP, TUTAR, CARI_MUH, KOD, ZAMAN, KULL_ID, UPDATE_KODU, ONAYTIPI, KAYITYAPANKUL, " & _
    "ISNULL(DAY(YEDEK10), 0) FROM TBLKASA WHERE SIRA = 1"), "T1|G|C|100|C|M003|10:00:00|1|X|A|ADMIN|0"
Assert.Equal Db.Rows("SELECT CARI_KOD, BORC, ALACAK, MONTH(VADE_TARIHI), ACIKLAMA, HKA, HAREKET_TURU, ENT_REF_KEY " & _
    "FROM TBLCAHAR ORDER BY INC_KEY_NUMBER"), _
    "M003|0|100|6|NAKİT TAHSİLAT(00)|A|D|06CG26061510:00:00M003 1; S001|30.5|0|7|Avans|A|D|06CC26061510:00:00S001 1"
Assert.Equal Ledger(), "100-01-001|69.5; 120-01-002|-100; 320-01-001|30.5"
With kasa.KasaSonBakiye
    Assert.Equal .KsMas_Kod & "|" & .Devir & "|" & .Giris, "00|200|100"
    Assert.Equal .Cikis, 30.5
End With
Db.CheckBooks

' A cancellation that the account refuses takes nothing.
Db.Run "UPDATE TBLCASABIT SET C_YEDEK1 = 'C' WHERE CARI_KOD = 'M003'"
Set kasa = Stored("KOD = 'M003'")
Refused "kasa.KasaIslem tkKasaIptal", 500, "M003 kodlu cari hareket girişine kilitli."
Refused "kasa.KasaIslem tkCariOdeme", 500, "Kasa Cari Ödemesi kaydedilirken hata oluştu"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLKASA"), "2"
Db.Run "UPDATE TBLCASABIT SET C_YEDEK1 = NULL"

Assert.IsTrue kasa.KasaIslem(tkKasaIptal)
Refused "kasa.KasaIslem tkKasaIptal", 500, "İptal edilecek kasa hareketi bulunamadı."
Cancel "KOD = 'S001'"
AssertEmptyBooks

' The client's own transaction.
Set kasa = Movement("C", "G", "M001", 10)
kasa.TransactSupport = False
kasa.KavrinTransaction ttBaslat
kasa.KasaIslem tkCariOdeme
kasa.KavrinTransaction ttGeriAl
AssertEmptyBooks
