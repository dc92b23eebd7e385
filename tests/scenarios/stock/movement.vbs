Db.Run "INSERT INTO STSABIT (STOK_KODU) VALUES ('K1')"
Set s = Login()
Set m = k.yeniStokHareket(s)
Assert.Equal Array(m.Stok_Kodu, m.Sthar_Gcmik, CDbl(m.Sthar_Tarih), m.IncKeyNo), Array("", 0, 0, 0)
Refused "m.kayitYeni", 502, "Yeni kayıt için saha atamaları yapılmalı"
Refused "m.kayitDuzelt", 501, "INCKEYNO sahası/sahaları için değer ataması yapılmalı"
Refused "m.kayitSil", 501, "INCKEYNO sahası/sahaları için değer ataması yapılmalı"

' A configuration needs a company that gives them; the refused value is not kept.
Refused "m.YapKod = ""MAVI""", 700, "Esnek yapılandırma aktif olmadığı sürece kullanılamaz"
Assert.Equal m.YapKod, ""

' The warehouse of entry is I_Yedek8 under another name.
m.GirisDepoKodu = 2
Assert.Equal m.I_Yedek8, 2
m.I_Yedek8 = 3
Assert.Equal m.GirisDepoKodu, 3

' A new row takes the session's branch, and moves the totals of its warehouse and of warehouse 0.
m.Stok_Kodu = "K1" : m.Sthar_Gckod = "G" : m.Sthar_Gcmik = 10 : m.Sthar_Nf = 2.5 : m.Sthar_Bf = 3
m.DEPO_KODU = 1 : m.Sthar_Tarih = #2026-03-01# : m.Sthar_Aciklama = "Opening" : m.Sube_Kodu = 7
m.kayitYeni
Assert.Equal m.IncKeyNo, 0
Refused "m.kayitDuzelt", 501, "INCKEYNO"
m.Sthar_Gcmik = 6 : m.SonKayitNoAl = True
m.kayitYeni
first = m.IncKeyNo
Assert.Equal Db.Rows("SELECT INCKEYNO, SUBE_KODU, STHAR_GCMIK, STHAR_TARIH, I_YEDEK8 FROM STHAR ORDER BY INCKEYNO"), _
             (first - 1) & "|0|10|2026-03-01|3; " & first & "|0|6|2026-03-01|3"
Assert.Equal Db.Rows("SELECT DEPO_KODU, TOP_GIRIS_MIK, TOP_GIRIS_TUT, SON_GIR_BR_FIAT FROM STOKPH ORDER BY DEPO_KODU"), _
             "0|16|40|3; 1|16|40|3"

' A row that was read brings its key, so it cannot be inserted again; nor can an empty one, which has every column.
Set r = k.yeniStokHareket(s)
Assert.IsFalse r.kayitOku(otAc, "INCKEYNO = 0")
Refused "r.kayitYeni", 502, "INCKEYNO autoincremental sahası için değer ataması yapılamaz"
Refused "r.kayitOku otAc, ""NOSUCH = 1""", 405, "Tablo açılamadı."
Assert.IsTrue r.kayitOku(otAc, "INCKEYNO = " & first)
Assert.IsTrue r.kayitOku(otIlk, "")
Assert.Equal Array(r.Stok_Kodu, r.Sthar_Gcmik, r.Sthar_Tarih, r.DEPO_KODU, r.YapKod), Array("K1", 6, #2026-03-01#, 1, "")
Refused "r.kayitYeni", 502, "INCKEYNO autoincremental sahası için değer ataması yapılamaz"

' A change writes what was assigned since the read, and nothing else.
Db.Run "UPDATE STHAR SET STHAR_ACIKLAMA = 'Elsewhere' WHERE INCKEYNO = " & first
Db.Clock = #2026-03-02 08:00#
r.Sthar_Gckod = "C"
r.kayitDuzelt
Assert.Equal Db.Row("SELECT STHAR_GCKOD, STHAR_ACIKLAMA, DUZELTMETARIHI FROM STHAR WHERE INCKEYNO = " & first), _
             "C|Elsewhere|2026-03-02 08:00:00"
Assert.Equal Db.Row("SELECT TOP_GIRIS_MIK, TOP_CIKIS_MIK, TOP_CIKIS_TUT FROM STOKPH WHERE DEPO_KODU = 1"), "10|6|15"

r.kayitSil
Assert.Equal Db.Rows("SELECT INCKEYNO FROM STHAR"), CStr(first - 1)
Assert.Equal Db.Row("SELECT TOP_GIRIS_MIK, TOP_CIKIS_MIK FROM STOKPH WHERE DEPO_KODU = 0"), "10|0"

' After its values are forgotten a read row can be saved as a new one.
r.SahalariTemizle
r.Stok_Kodu = "K1" : r.Sthar_Gckod = "C" : r.Sthar_Gcmik = 1 : r.DEPO_KODU = 1
r.kayitYeni
Assert.Equal Db.Row("SELECT TOP_CIKIS_MIK FROM STOKPH WHERE DEPO_KODU = 1"), "1"

' With configurations, the put is kept and the row counts for its configuration.
Db.Run "UPDATE TBLSTOKPARAM SET C_YEDEK5 = 'E'"
Set c = k.yeniStokHareket(Login())
c.Stok_Kodu = "K1" : c.Sthar_Gckod = "G" : c.Sthar_Gcmik = 4 : c.YapKod = "MAVI"
c.kayitYeni
Assert.Equal Db.Row("SELECT TOP_GIRIS_MIK FROM STOKPH WHERE DEPO_KODU = 0 AND YAPKOD = 'MAVI'"), "4"

' Each operation asks for its own right.
DemoteAdmin
Grant 4, 18, "Q"
Set clerk = k.yeniStokHareket(Login())
Assert.IsTrue clerk.kayitOku(otAc, "")
clerk.Stok_Kodu = "K1" : clerk.Sthar_Gcmik = 1
Refused "clerk.kayitYeni", 301, "haklarınız yetersiz"
