' A complaint that fails a check leaves no row behind.
Set s = Login()

' A required field without a value, whatever its kind: an amount of 0 is empty.
Set c = Complaint(s, False, "M001", "")
c.EkSahaData("URUN") = ""
Refused "c.kayitYeni", 700, "Ürün alanına değer girilmesi zorunludur."
c.EkSahaData("URUN") = "Ocak"
c.EkSahaData("TUTAR") = 0
Refused "c.kayitYeni", 700, "Tutar alanına değer girilmesi zorunludur."

' A value that does not fit its column's kind.
c.EkSahaData("TUTAR") = 5
c.EkSahaData("ADET") = "üç"
Assert.Fails "c.kayitYeni", "not a valid integer"
c.EkSahaData("ADET") = ""
c.EkSahaData("TESLIM") = "yarın"
Assert.Fails "c.kayitYeni", "yarın"
c.EkSahaData("TESLIM") = ""

' The customer, the group and the representative.
c.Cari_Kodu = "S999"
Refused "c.kayitYeni", 700, "CRM müşterileri arasında tanımlı değil"
c.Cari_Kodu = "M001"
c.Grup_Kodu = "YOK"
Refused "c.kayitYeni", 700, "Şikayet grubu tanımlı değil"
c.Grup_Kodu = ""
Db.Run "DELETE FROM CRMSKYTEMSILCI WHERE KODTURU IN (1, 9)"
Refused "c.kayitYeni", 700, "sorumlu müşteri temsilcisi bulunamadı." & vbCrLf & "Şikayet temsilcisi"
Db.Run "INSERT INTO CRMSKYTEMSILCI (KODTURU, KOD, MUSTERITEMSILCISI) VALUES (1, 'M001', 300)"
Refused "c.kayitYeni", 204, "Range check error"
Assert.Equal Headers(), ""
Assert.Equal Delegations(), ""
Assert.Equal Extensions(), ""

' A rule of kind 8 chooses customers by a condition of the company's.
Db.Run "UPDATE CRMSKYTEMSILCI SET KODTURU = 8, KOD = NULL, MUSTERITEMSILCISI = 30, CARIILISKI = 'CARI_IL = ''İstanbul'''"
c.kayitYeni
Assert.Equal Delegations(), "SKM00100001|1|30|ACIK|ADMIN"

' With numbering off, a complaint needs a code of its client's.
Db.Run "UPDATE TBLCRMPARAM SET SKYKODSERIVAR = 'H'"
Set off = Complaint(s, False, "M001", "")
Assert.Equal off.YeniSikayetKodu(False, "M001"), ""
Refused "off.kayitYeni", 700, "Şikayet kodu boş olamaz."
off.Sikayet_Kodu = "SKM00100001"
Refused "off.kayitYeni", 700, "yeni kod üretilemedi"
off.Sikayet_Kodu = "EL-1"
off.kayitYeni
Assert.Equal Headers(), "EL-1|M001|A|NULL|0; SKM00100001|M001|A|NULL|0"

' A company that uses projects needs a project of kind M.
Db.Run "UPDATE TBLPARAM SET YEDEK11 = 'E'"
Set p = Complaint(Login(), False, "M001", "EL-2")
Refused "p.kayitYeni", 700, "Proje kodu boş olamaz."
p.Proje_Kodu = "PX"
Refused "p.kayitYeni", 700, "Proje kodu tanımlı değil."

' The session's plant must have CRM parameters.
Db.Run "DELETE FROM TBLCRMPARAM"
Refused "k.yeniCRMSikayet s, False", 700, "CRM parametreleri tanımlı değil"
