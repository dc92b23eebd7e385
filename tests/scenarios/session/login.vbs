Db.Run "UPDATE TBLKULLANP SET TRH_KILIT_BAS = '2026-01-05', TRH_KILIT_BIT = '2026-11-30', GRUPKODU = -3"
Set s = LoginAs(" admin ", " open-sesame ")
Assert.Equal s.Name, "DEMO"
Assert.Equal Array(s.SirketYili, s.IntSubeKodu, s.IntIsletmeKodu), Array(2026, 0, 1)
Assert.IsTrue s.AdminKavrinKullanici
With k.yeniKavrinCore(s).Session.DataGlobal.Session
    Assert.Equal Array(.KullaniciNo, .GrupKodu, .TrhKilitBas, .TrhKilitBit), Array(1, -3, #2026-01-05#, #2026-11-30#)
End With
Assert.Equal Db.Row("SELECT ENSON_LOGINTAR, ENSON_LOGINSAAT FROM TBLKULLANP"), "2026-06-15|2026-06-15 10:00:00"
Assert.Equal s.KullaniciKontrol("ADMIN", "OPEN-SESAME"), lrInvalidPassword

Refused "LoginAs ""NOBODY"", ""open-sesame""", 306, "Tanımsız Kullanıcı."
Refused "LoginAs ""x' OR '1'='1"", ""open-sesame""", 306, "Tanımsız Kullanıcı."
Refused "LoginAs ""ADMIN"", ""wrong""", 307, "Kavrin kulanıcı şifresi hatalı."
' The client reads the message alone; the report that names the object is in the log.
Assert.Equal k.SonKavrinHata.Hata, "Kavrin kulanıcı şifresi hatalı."
Assert.Contains LastReport(), "error: Hata Kodu : 307 Detay : Kavrin kulanıcı şifresi hatalı.  <ErrorHeader> "
Assert.Contains LastReport(), " Class Name : TSirket </ErrorHeader> <Hata> Kavrin kulanıcı şifresi hatalı."
Refused "k.yeniSirket 0, ""DEMO"", ""sa"", """", ""ADMIN"", ""open-sesame"", 7", 401, " Şube Kodu : 7 Şube Bulunamadı !.."
' A company that is not there is the cause, and names itself once.
Refused "k.yeniSirket 0, ""OTHER"", ""sa"", """", ""ADMIN"", ""open-sesame"", 0", 401, "The database OTHER is not set up."
Assert.Equal k.SonKavrinHata.Hata, "The database OTHER is not set up. Run `talvoren init --company OTHER --user NAME`, " & _
                                   "or point TALVOREN_HOME at the folder where that was done."
Assert.Equal k.SonKavrinHata.Detay, ""

Assert.Equal k.yeniSirketEx(0, "DEMO", "sa", "", "ADMIN", "open-sesame", 0, False, 4711).DBSessionId, 4711

Db.Run "UPDATE TBLKULLANP SET FORCECARD = 1"
Refused "Login", 700, "Login result : PINCodeRequired"

Db.Run "UPDATE TBLISLETMELER SET AKTIF = 'H'"
Refused "Login", 401, "İşletme Kodu : 1 Şube Kodu : 0 Şube Bulunamadı !.."

' A user's row that cannot be written, as while another program's long run holds the database, gives the database's
' words after the result.
Db.Run "UPDATE TBLISLETMELER SET AKTIF = 'E' UPDATE TBLKULLANP SET FORCECARD = 0"
Db.Run "CREATE TRIGGER TBLKULLANP_KILITLI ON TBLKULLANP FOR UPDATE AS RAISERROR('Başka bir program yazıyor', 16, 1)"
Refused "Login", 405, "Kullanıcı kontrol işlemi sırasında hata oluştu."
Assert.Contains k.SonKavrinHata.Detay, "Login result : DBFailed" & vbCrLf
Assert.Contains k.SonKavrinHata.Detay, "Başka bir program yazıyor"
