' Two users draw the next code of M001 at once: nothing reserves it, so both are given SKM00100001.
Set first = Login()
Set other = Login()
Set a = Complaint(first, False, "M001", "")
Set b = Complaint(other, False, "M001", "")
Assert.Equal a.YeniSikayetKodu(False, "M001"), "SKM00100001"
Assert.Equal b.YeniSikayetKodu(False, "M001"), "SKM00100001"
a.Sikayet_Kodu = a.YeniSikayetKodu(False, "M001")
b.Sikayet_Kodu = b.YeniSikayetKodu(False, "M001")

' The fields of the complaints, in display order; those without a column or not in use are left out.
Assert.Equal a.EkSahaSayisi, 5
Set product = a.EkSaha(0)
Assert.Equal product.AlanAdi, "URUN"
Assert.Equal product.Baslik, "Ürün"
Assert.Equal product.OnDeger, "Fırın"
Assert.IsTrue product.Zorunlu
Assert.IsTrue product.Cizgili
Assert.Equal product.AlanItemSayisi, 2
Assert.Equal product.AlanItem(1), "Ocak"
Assert.Equal product.AlanItem(2), ""
Assert.Equal a.EkSaha(4).AlanTipi, ccfDate
Assert.Equal a.EkSaha(3).KontrolTipi, cccMemo
Assert.Fails "a.EkSaha(5)", "List index"

' The first saves under that code, with every kind of field: the amount and the memo are kept too.
a.EkSaha(1).Veri = 3
a.EkSahaData("notlar") = "Müşteri tekrar arayacak"
a.EkSahaData("TESLIM") = #2026-06-20#
a.Grup_Kodu = "ARIZA"
a.Sikayet_Sahibi = 4
a.DURUMU = "K"
a.Proje_Kodu = "P1"
a.kayitYeni
Assert.Equal a.Sikayet_Kodu, "SKM00100001"

' The second finds the code taken and saves under the next; it now holds that code.
b.EkSahaData("TUTAR") = "99.9"
b.kayitYeni
Assert.Equal b.Sikayet_Kodu, "SKM00100002"

Assert.Equal Headers(), "SKM00100001|M001|A|ARIZA|4; SKM00100002|M001|A|NULL|0"
Assert.Equal Delegations(), "SKM00100001|1|12|ACIK|ADMIN; SKM00100002|1|12|ACIK|ADMIN"
Assert.Equal Extensions(), "SKM00100001|Fırın|3|1234.5|Müşteri tekrar arayacak|2026-06-20;" & _
                           " SKM00100002|Fırın|NULL|99.9|NULL|NULL"
Assert.Equal Db.Row("SELECT SIKAYET_TARIHI, ACIKLAMA FROM TBLCRMSKYSABIT WHERE SIKAYET_KODU = 'SKM00100002'"), _
             "2026-06-15|Kutudan kırık çıktı"
' The company uses no projects, so none is written.
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLCRMSKYSABIT WHERE PROJE_KODU IS NOT NULL"), "0"

' Without a code, the group's representative takes M002's, numbered from its own stem.
Set c = Complaint(first, False, "M002", "")
c.kayitYeni
Assert.Equal c.Sikayet_Kodu, "SKM00200001"
Assert.Equal Db.Row("SELECT MUSTERITEMSILCISI FROM TBLCRMSIKAYETDELEGE WHERE SIKAYETKODU = 'SKM00200001'"), "20"

' Reading a complaint brings its fields back.
Set r = k.yeniCRMSikayet(first, False)
Assert.IsTrue r.kayitOku(otAc, "SIKAYET_KODU = 'SKM00100001'")
Assert.IsTrue r.kayitOku(otIlk, "")
Assert.Equal r.Cari_Kodu, "M001"
Assert.Equal r.Grup_Kodu, "ARIZA"
Assert.Equal r.EkSahaData("ADET"), "3"
Assert.Equal r.EkSahaData("TUTAR"), "1234.5"
Assert.Equal r.EkSahaData("TESLIM"), "20.06.2026"
Assert.Equal r.EkSahaData("Notlar"), "Müşteri tekrar arayacak"
Assert.Equal r.EkSahaData("YOK"), ""

' A view of a field outlives neither a fresh read nor a clearing of its complaint.
Set notes = r.EkSaha(3)
r.SahalariTemizle
Assert.Equal r.EkSahaData("NOTLAR"), ""
Refused "notes.Veri = ""x""", 104, "artık geçerli değil"

' Changing is not offered.
Refused "r.kayitDuzelt", 503, "kayıt düzeltme desteklenmemiştir"

' Deleting the renumbered complaint takes its delegation and fields with it, and leaves the other whole.
b.kayitSil
Assert.Equal Headers(), "SKM00100001|M001|A|ARIZA|4; SKM00200001|M002|A|NULL|0"
Assert.Equal Delegations(), "SKM00100001|1|12|ACIK|ADMIN; SKM00200001|1|20|ACIK|ADMIN"
Assert.Equal Db.Rows("SELECT SIKAYETKOD FROM CRMSKYSABITEK ORDER BY SIKAYETKOD"), "SKM00100001; SKM00200001"
