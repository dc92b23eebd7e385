' Complaints are program 1 of module 42, surveys program 64: a user saves, reads and deletes only with the right to.
DemoteAdmin
Set c = Complaint(Login(), False, "M001", "")
Refused "c.kayitYeni", 301, "haklarınız yetersiz"
Assert.Equal Headers(), ""

Grant 42, 1, "I"
Set c = Complaint(Login(), False, "M001", "")
c.kayitYeni
Refused "c.kayitOku otAc, """"", 301, "haklarınız yetersiz"
Refused "c.kayitSil", 301, "haklarınız yetersiz"
Assert.Equal Headers(), "SKM00100001|M001|A|NULL|0"

Db.Run "UPDATE TBLKULLANPROGP SET SORGU = 'E', SILME = 'E' WHERE MODUL_NO = 42"
Set c = k.yeniCRMSikayet(Login(), False)
Assert.IsTrue c.kayitOku(otAc, "")
Assert.IsTrue c.kayitOku(otIlk, "")
c.kayitSil
Assert.Equal Headers(), ""
Assert.Equal Delegations(), ""

' A survey's answers need program 64's.
Db.Run "INSERT INTO TBLCRMANKSABIT (ANKETKODU) VALUES ('A1')"
Set a = k.yeniCRMAnketCevap(Login(), False)
a.AnketKodu = "A1"
a.MusteriMi = True
a.MusteriKodu = "M001"
a.AnketHazirla False, False
Refused "a.kayitYeni", 301, "haklarınız yetersiz"
Grant 42, 64, "I"
Set a = k.yeniCRMAnketCevap(Login(), False)
a.AnketKodu = "A1"
a.MusteriMi = True
a.MusteriKodu = "M001"
a.kayitYeni
Assert.Equal Db.Rows("SELECT ANKETKODU, KATCARIKODU FROM CRMANKCEVAPMAS"), "A1|M001"
