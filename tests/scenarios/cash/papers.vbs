' A customer's cheque is cashed, and our own note is paid.
Db.Run "INSERT INTO TBLMCEK (SC_NO, SUBE_KODU, SC_YERI, SC_SONDUR, TUTAR) VALUES ('C1', 0, 'P', 'B', 100)"
Db.Run "INSERT INTO TBLBSEN (SC_NO, SUBE_KODU, SC_YERI, SC_SONDUR, TUTAR) VALUES ('S1', 0, 'C', 'B', 40)"
Set s = Login()

Function Payment(tip, io, number, tutar)
    Set Payment = Movement(tip, io, "M001", tutar)
    Payment.Cari_Muh = "C"
    Payment.Fisno = number
End Function

Refused "Payment(""E"", ""G"", ""C1"", 100).CSKOdeme 4", 203, "Geçersiz tablo kodu girdiniz"
Refused "Payment(""E"", ""C"", ""C1"", 100).CSKOdeme csMCEK", 203, "Hareket - İşlem uyumsuzluğu."
Refused "Payment(""E"", ""G"", ""C1"", 100).CSKOdeme csMSEN", 203, "Tablo - İşlem uyumsuzluğu."
Refused "Payment(""E"", ""G"", ""C2"", 100).CSKOdeme csMCEK", 401, "C2 fişnolu evrak bulunamadı."
Refused "Payment(""E"", ""G"", ""C1"", 99.99).CSKOdeme csMCEK", 203, "Parçalı kapatma yapılamaz"

Set kasa = Payment("E", "G", "C1", 100)
Assert.IsTrue kasa.CSKOdeme(csMCEK)
Refused "kasa.CSKOdeme csMCEK", 203, "Sadece portföyde ve beklemede olan evraklar kasadan ödenebilir."
Assert.Equal Db.Row("SELECT SC_SONDUR, DAY(SC_ODETRH) FROM TBLMCEK"), "O|15"

' The cheque would stay paid.
Set kasa = Stored("FISNO = 'C1'")
kasa.Tip = "C"
Refused "kasa.KasaIslem tkKasaIptal", 500, "Çek ve senet ödemeleri kasadan iptal edilemez."

' Someone else pays the note between the check and the payment.
Db.Run "CREATE TRIGGER OTHER_CASHIER ON TBLKASA AFTER INSERT AS UPDATE TBLBSEN SET SC_SONDUR = 'O'"
Set kasa = Payment("S", "C", "S1", 40)
Refused "kasa.CSKOdeme csBSEN", 500, "Çek/Senet kayıdı bulunamadı. (no : S1, durum : B  )"
Db.Run "DROP TRIGGER OTHER_CASHIER"
Assert.IsTrue kasa.CSKOdeme(csBSEN)

Assert.Equal Db.Rows("SELECT FISNO, IO, TIP, TUTAR FROM TBLKASA ORDER BY SIRA"), "C1|G|E|100; S1|C|S|40"
Assert.Equal Ledger(), "100-01-001|60; 101-01-001|-100; 321-01-001|40"
