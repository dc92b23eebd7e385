Dim before, each_, count
NewSlip csMCEK
Take "M001", 10, 1
Save ektCekSenAlma
before = Books() & Db.Row("SELECT * FROM MCEKNO")

' The second paper of a slip is spoilt in one way at a time.
For Each each_ In Array( _
        Array("paper.SC_VERENK = "" """, "Veren boş olamaz"), _
        Array("paper.SC_VERENK = ""M002""", "veren cari kodları esit olmalıdır"), _
        Array("slip.Evrak(0).SC_VERENK = ""YOK""", "Veren, CASABIT tablosunda tanımsız"), _
        Array("paper.Tutar = 0", "dan büyük olmalıdır."), _
        Array("paper.VADETRH = 0", "Vade tarihi boş geçilemez."), _
        Array("paper.AS_C = ""X""", "(A)sıl veya (C)iro"), _
        Array("For count = 3 To 257: Take ""M001"", 1, 1: Next", "Range check error"))
    NewSlip csMCEK
    Take "M001", 1, 1
    Take "M001", 1, 1
    Execute each_(0)
    Refused "Save ektCekSenAlma", NotSaved, each_(1)
Next

For Each each_ In Array( _
        Array("Give ""YOK"", ""S001""", ektCekSenVerme, "'YOK' nolu evrak bulunamadı"), _
        Array("Give No(""C1""), ""YOK""", ektCekSenVerme, "Cari Kodu tanımsız."), _
        Array("Give No(""C1""), ""S001"": Give ""X"", ""S002""", ektCekSenVerme, "Verilen kodlar her evrak için eşit"), _
        Array("Give No(""C1""), ""S001"": paper.SC_CIKTRH = #2026-06-14#", ektCekSenVerme, "Çıkış tarihi"), _
        Array("Give No(""C1""), ""101""", ektCekSenTahsil, "muavin olmalıdır."), _
        Array("Give No(""C1""), ""S001""", ektCekSenTahsil, "Muhasebe Hesap Kodu tanımsız."), _
        Array("", ektCekSenTeminat, "Evrak Sayisi 0 olamaz..."))
    NewSlip csMCEK
    Execute each_(0)
    Refused "Save each_(1)", NotSaved, each_(2)
Next
Refused "Save 5", 203, "Geçersiz kaydetme tipi"

' These fail after rows were written.
Db.Run "UPDATE TBLCASABIT SET C_YEDEK1 = 'C' WHERE CARI_KOD IN ('S001', 'M001')"
Db.Run "UPDATE TBLCASABIT SET M_KOD = NULL WHERE CARI_KOD = 'M002'"
NewSlip csMCEK
Give No("C1"), "S001"
Refused "Save ektCekSenVerme", NotSaved, "Cari kayıt kilitli..."
NewSlip csMCEK
Take "M002", 1, 1
Refused "Save ektCekSenAlma", NotSaved, "Muhasebe Kaydı yapılamadı."
Assert.Fails "DeleteSlip csMCEK, Receiving, ""A1""", "M001 kodlu cari"
Db.Run "UPDATE TBLCASABIT SET C_YEDEK1 = NULL"

' The client's transaction covers a save and a deletion.
NewSlip csMCEK
slip.TransactSupport = False
slip.KavrinTransaction ttBaslat
Give No("C1"), "S001"
slip.EvraklariKaydet ektCekSenVerme
Refused "slip.EvraklariKaydet ektCekSenVerme", NotSaved, "nolu evrak portföyde değil."
slip.BordroNo = "V1"
slip.kayitSil
slip.KavrinTransaction ttGeriAl

Refused "DeleteSlip csMCEK, Receiving, "" """, 203, "Bordro no boş olamaz"
Refused "DeleteSlip csMCEK, Giving, ""A1""", 401, "kayıt bulunamadı."
Db.Run "UPDATE MCEK SET SUBE_KODU = 1"
Refused "DeleteSlip csMCEK, Receiving, ""A1""", 401, "kayıt bulunamadı."
Db.Run "UPDATE MCEK SET SUBE_KODU = 0"

' Rights, and the user's range of dates.
DemoteAdmin
Grant 9, 6, "QD"
sirket = Empty
NewSlip csMCEK
Take "M001", 1, 1
Refused "Save ektCekSenAlma", 301, "haklarınız yetersiz"
Db.Run "UPDATE TBLKULLANPROGP SET KAYIT = 'E', YEDEK5 = '2026-07-01', YEDEK6 = '2026-07-31'"
sirket = Empty
NewSlip csMCEK
Take "M001", 1, 1
Refused "Save ektCekSenAlma", 301, "haklarınız yetersiz"
Assert.Fails "DeleteSlip csMCEK, Receiving, ""A1""", "2026"

Assert.Equal Books() & Db.Row("SELECT * FROM MCEKNO"), before
