Set s = Login()
Set g = k.yeniMaliGrup(s)
Assert.Equal Array(g.GrupKod, g.HangiOlcuBirimi, g.BRHamMadde, CDbl(g.KayitTarihi)), Array("", 0, 0, 0)
Refused "g.kayitYeni", 502, "Yeni kayıt için saha atamaları yapılmalı"
g.ISIM = "Castings"
Refused "g.kayitYeni", 501, "GRUPKOD sahası/sahaları için değer ataması yapılmalı"
Refused "g.SonKayitNoAl = True", 205, "Bu nesne için son kayıt numara ataması geçersiz"
Assert.IsFalse g.SonKayitNoAl
Assert.Equal g.SilmeIcinGerekliSahalar, "GRUPKOD"

' The dataset stamps who added the row and when, over what was assigned.
Db.Clock = #2026-03-01 09:00#
g.GrupKod = "DOKUM" : g.AnaKod = "URETIM" : g.Tur = "M" : g.HangiOlcuBirimi = 2 : g.BRHamMadde = 0.75
g.MamulHesKod = "152.01" : g.MalGider5_Yans = "780.05" : g.Yedek12 = "Last" : g.KayitYapanKul = "SOMEONE"
g.kayitYeni
Assert.Equal Db.Row("SELECT GRUPKOD, ISIM, ANAKOD, TUR, HANGIOLCUBIRIMI, BRHAMMADDE, BRAMBALAJ, MAMULHESKOD," & _
                    " MALGIDER5_YANS, YEDEK12, KAYITYAPANKUL, KAYITTARIHI FROM MALIGRUP"), _
             "DOKUM|Castings|URETIM|M|2|0.75|0|152.01|780.05|Last|ADMIN|2026-03-01 09:00:00"
Refused "g.kayitYeni", 502, "Yeni kayıt"

' A change writes what was assigned since the read, and nothing else.
Set r = k.yeniMaliGrup(s)
Refused "r.kayitOku otAc, ""NOSUCH = 1""", 405, "Tablo açılamadı."
Assert.IsTrue r.kayitOku(otAc, "GRUPKOD = 'DOKUM'")
Assert.IsTrue r.kayitOku(otIlk, "")
Assert.Equal Array(r.ISIM, r.HangiOlcuBirimi, r.BRHamMadde, r.KayitTarihi), Array("Castings", 2, 0.75, #2026-03-01 09:00#)
Db.Run "UPDATE MALIGRUP SET ANAKOD = 'BASKA'"
Db.Clock = #2026-03-02 10:00#
r.ISIM = "Foundry"
r.kayitDuzelt
Assert.Equal Db.Row("SELECT ISIM, ANAKOD, KAYITYAPANKUL, DUZELTMEYAPANKUL, DUZELTMETARIHI FROM MALIGRUP"), _
             "Foundry|BASKA|ADMIN|ADMIN|2026-03-02 10:00:00"

Set other = k.yeniMaliGrup(s)
other.ISIM = "Nobody"
Refused "other.kayitDuzelt", 501, "GRUPKOD sahası/sahaları için değer ataması yapılmalı"
Refused "other.kayitSil", 501, "GRUPKOD"
' An item takes its cost group from its card's extension, for every branch.
Db.Run "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI) VALUES ('K9', 'Cast part')"
Db.Run "INSERT INTO TBLSTSABITEK (STOK_KODU, TUR, MGRUP) VALUES ('K9', 'M', '" & r.GrupKod & "')"
Assert.Equal Db.Row("SELECT SUBENO, MGRUP, TUR FROM MALIYETKODLARI WHERE STOKKODU = 'K9'"), "0|" & r.GrupKod & "|M"

r.kayitSil
Assert.Equal Db.Row("SELECT COUNT(*) FROM MALIGRUP"), "0"

' Each operation asks for its own right.
DemoteAdmin
Grant 28, 2, "Q"
Set clerk = k.yeniMaliGrup(Login())
clerk.GrupKod = "BOYA"
Refused "clerk.kayitYeni", 301, "haklarınız yetersiz"
