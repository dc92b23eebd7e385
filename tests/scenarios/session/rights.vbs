Set s = Login()
s.AdminKavrinKullanici = False
Assert.IsFalse s.HakKontrol(1, 1, htIzle)
s.AdminKavrinKullanici = True
Assert.IsTrue s.HakKontrol(1, 1, htIzle)

DemoteAdmin
Grant 1, 1, "QU"
Set s = Login()
Refused "s.AdminKavrinKullanici = True", 301, "haklarınız yetersiz"
Assert.IsFalse s.AdminKavrinKullanici
Assert.Equal Array(s.HakKontrol(1, 1, htIzle), s.HakKontrol(1, 1, htKayit), s.HakKontrol(1, 2, htIzle)), Array(True, False, False)

' A record set is program 1 of module 1.
Set rs = k.yeniKavRS(s)
Assert.IsTrue rs.kayitOku(otAc, "")
rs.kayitDuzelt
Refused "rs.kayitYeni", 301, "Bu işlem için ""Kavrin Kullanıcı"" haklarınız yetersiz !..."
Refused "rs.kayitSil", 301, "haklarınız yetersiz"
Assert.Contains LastReport(), "Class Name : TKavRS"
