' Movements of one second, also from one object, can be cancelled one by one.
Set s = Login()
Set kasa = Movement("C", "G", "M001", 1)
kasa.KasaIslem tkCariOdeme
kasa.Tutar = 2
kasa.KasaIslem tkCariOdeme
Movement("C", "G", "M001", 4).KasaIslem tkCariOdeme
Assert.Equal Db.Rows("SELECT ZAMAN FROM TBLKASA ORDER BY SIRA"), "10:00:00; 10:00:01; 10:00:02"
Cancel "TUTAR = 2"
Assert.Equal Db.Rows("SELECT ALACAK FROM TBLCAHAR ORDER BY ALACAK"), "1; 4"
Assert.Equal Ledger(), "100-01-001|5; 120-01-001|-5"

Db.Clock = #2026-06-15 23:59:59#
Movement("C", "G", "M001", 8).KasaIslem tkCariOdeme
Movement("C", "G", "M001", 16).KasaIslem tkCariOdeme
Assert.Equal Db.Row("SELECT ZAMAN FROM TBLKASA WHERE TUTAR = 16"), "00:00:00"

' A time that the client gives is kept. If it is in use, neither movement may take the other's postings along.
Set kasa = Movement("C", "G", "M001", 32)
kasa.Zaman = "10:00:00"
kasa.KasaIslem tkCariOdeme
Set kasa = Stored("TUTAR = 32")
Refused "kasa.KasaIslem tkKasaIptal", 500, "Aynı tarih ve saatle"
