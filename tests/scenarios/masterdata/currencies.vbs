Set s = Login()
Set d = k.yeniDoviz(s)
d.BIRIM = 100 : d.ISIM = Awkward : d.Sira = 77
d.kayitYeni
Refused "d.kayitYeni", 402, "Girilmek istenen döviz önceden kayıtlı..."
Refused "d.kayitDuzelt", 500, "Aranılan döviz kaydı bulunamadı"
Refused "d.kayitSil", 405, "Silinmek istenen döviz sistemde bulunamadı."
Load d, "BIRIM = 100"
Assert.Equal Array(d.Sira, d.ISIM), Array(3, Awkward)
d.ISIM = "JPY"
d.kayitDuzelt
Assert.Equal Db.Row("SELECT ISIM FROM KAVRIN..KUR WHERE SIRA = 3"), "JPY"

Function Rates(table)
    Rates = Db.Rows("SELECT TARIH, DOV_ALIS, DOV_SATIS FROM KAVRIN.." & table & " WHERE SIRA = 3")
End Function

' The time of a date is dropped.
Set r = k.yeniKur(s)
r.Sira = 4 : r.Tarih = #2026-03-05 14:30# : r.DOV_ALIS = 25.1234
Refused "r.kayitYeni", 401, "Verilen doviz sıra numarası tanımsız."
r.Sira = 3
Refused "r.kayitDuzelt", 500, "Aranılan kur kaydı bulunamadı"
r.Tarih = #2026-03-05 14:30#
r.kayitYeni
r.Tarih = #2026-03-05 09:00#
Refused "r.kayitYeni", 402, "Verilen tarih ve doviz sıra numarası için kur tanımı yapılmış."
r.Tarih = #2026-03-05 10:00# : r.DOV_SATIS = 26
r.kayitDuzelt
Assert.Equal Rates("YTLDOVIZ"), "2026-03-05|25.1234|26"

Set read = k.yeniKur(s)
Load read, "SIRA = 3"
Assert.Equal Array(read.Tarih, read.DOV_SATIS), Array(#2026-03-05#, 26)

' A rollback reaches the system database, after a read there too.
read.KavrinTransaction ttBaslat
read.kayitSil
d.kayitSil
read.KavrinTransaction ttGeriAl
Assert.Equal Rates("YTLDOVIZ"), "2026-03-05|25.1234|26"
read.kayitSil
Refused "read.kayitSil", 405, "Silinmek istenen kur bilgisi sistemde bulunamadı."

' A company of the old lira has rates of its own.
Db.Run "UPDATE KAVRIN..SIRKETLER30 SET SIRKETYILI = 2004"
Set r = k.yeniKur(Login())
r.Sira = 3 : r.Tarih = #2004-03-05#
r.kayitYeni
Assert.Equal Rates("DOVIZ") & Rates("YTLDOVIZ"), "2004-03-05|0|0"

d.kayitSil
Assert.Equal Db.Row("SELECT COUNT(*) FROM KAVRIN..KUR"), "2"
Refused "d.DovizKurGuncelle #2026-03-05#", 700, "Doviz kur güncelleme işlemi başarısız."
Assert.Contains k.SonKavrinHata.Detay, "KurServisi"
