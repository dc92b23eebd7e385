Set s = Login()

Function Card(code)
    Set Card = k.yeniCari(s)
    Card.TemelBilgi.CARI_KOD = code
    Card.TemelBilgi.CARI_TIP = "S"
End Function

For Each row In Array( _
        Array("CARI_KOD = ""  """, 202, "Cari kod boş geçilemez"), _
        Array("CARI_TIP = ""a""", 203, "Geçersiz cari tipi."), _
        Array("CARI_TIP = ""AS""", 203, "Geçersiz cari tipi."), _
        Array("ODEMETIPI = 3", 203, "Geçersiz ödeme tipi."), _
        Array("ODEMETIPI = -1", 203, "Geçersiz ödeme tipi."), _
        Array("M_KOD = ""9'9""", 401, "9'9 muhasebe kodu tanımsız"), _
        Array("M_KOD = ""120""", 203, "Muhasebe kodu muavin değil"))
    Set c = Card("N1")
    Execute "c.TemelBilgi." & row(0)
    Refused "c.kayitYeni", row(1), row(2)
    Assert.Equal k.SonKavrinHata.Hata, row(2)
    Assert.Contains LastReport(), "Class Name : TCariTemelBilgi"
Next

' A text too long for its column names the column and its width, and the statement is not in the way.
Set c = Card("N1")
c.TemelBilgi.CARI_ISIM = String(101, "ş")
Refused "c.kayitYeni", 405, "truncated in table 'TBLCASABIT', column 'CARI_ISIM' (varchar(100))"
Assert.Equal InStr(k.SonKavrinHata.Hata, "INSERT"), 0

Set c = Card("")
c.EkBilgi.CARI_KOD = "N1"
Refused "c.kayitDuzelt", 401, "Cari Kodu CASABITEK tablosunda tanımsız"
Refused "c.kayitOku otAc, ""nonsense ("" ", 405, "Tablo açılamadı."

' The two inserts are whole only in the client's transaction.
Forbid "TBLCASABITEK", "INSERT"
Set c = Card("N1")
c.EkBilgi.CARI_KOD = "N1"
c.KavrinTransaction ttBaslat
Refused "c.kayitYeni", 405, "Casabit,Casabitek tablosuna kayıt yapılırken hata oluştu."
c.KavrinTransaction ttGeriAl
Assert.Equal Db.Row("SELECT COUNT(*) FROM CASABIT"), "5"

' A field object works without a kernel.
Set values = CreateObject("TalvorenX.CariTemelBilgi")
values.B_Yedek1 = -32768
Assert.Fails "values.B_Yedek1 = 32768", "Range check error"
Assert.Same values.B_Yedek1, CLng(-32768)
Assert.Fails "values.HataVer 700, ""mine"", """"", "mine"

DemoteAdmin
Grant 5, 2, "Q"
Set s = Login()
Set c = Card("M001")
Assert.IsTrue c.kayitOku(otAc, "")
For Each operation In Array("kayitYeni", "kayitDuzelt", "kayitSil")
    Refused "c." & operation, 301, "haklarınız yetersiz"
Next
