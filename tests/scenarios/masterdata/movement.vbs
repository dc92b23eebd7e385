Set s = Login()
Set m = k.yeniCariHareket(s)
Assert.Equal Array(m.Borc, m.Aciklama, CDbl(m.Tarih), m.Inc_Key_Number), Array(0, "", 0, 0)
Refused "m.kayitYeni", 502, "Yeni kayıt"
Refused "m.kayitSil", 501, "Kayıt Silme"

m.SonKayitNoAl = True
m.CARI_KOD = "NOBODY" : m.Tarih = #2026-03-01# : m.Borc = 118.5 : m.Aciklama = Awkward
Refused "m.kayitYeni", 502, "Yeni kayıt"
m.CARI_KOD = "M001"
m.kayitYeni
Assert.Equal Db.Row("SELECT INC_KEY_NUMBER, SUBE_KODU, TARIH, BORC, ALACAK, KAYITYAPANKUL FROM CAHAR"), _
             m.Inc_Key_Number & "|0|2026-03-01|118.5|0|ADMIN"

Set r = k.yeniCariHareket(s)
Load r, "INC_KEY_NUMBER = " & m.Inc_Key_Number
Assert.Equal Array(r.CARI_KOD, r.Aciklama, r.Tarih, r.Belge_No), Array("M001", Awkward, #2026-03-01#, "")
r.Borc = 100
r.kayitDuzelt
Assert.Equal Db.Row("SELECT CM_BORCT FROM CASABIT WHERE CARI_KOD = 'M001'"), "100"

r.kayitSil
Assert.Equal Db.Row("SELECT COUNT(*) FROM CAHAR"), "0"
