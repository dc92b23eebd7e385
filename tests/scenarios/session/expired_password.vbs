Db.Run "UPDATE TBLKULLANP SET EXPPERIOD = 10, ENSON_SIFRETAR = '20260605'; UPDATE TBLKULPARAM SET MAX_SIFRE_DS = 90, YEDEK6 = 3"
Login
Db.Clock = #2026-06-16#
Refused "Login", 700, "Login result : ChangePassword"

Set request = CreateObject("TalvorenX.YeniSifreBilgi")
request.vtAdi = "DEMO" : request.vtKulAdi = "sa" : request.KavKul = "ADMIN"
request.YeniSifre = "freshened" : request.YeniSifreOnay = "freshened"

request.Eskisifre = "wrong"
Refused "k.KullaniciSifreDegistir request", 700, "Kavrin kulanıcı şifresi hatalı."
request.Eskisifre = "open-sesame"
Assert.Equal k.KullaniciSifreDegistir(request), sdOK
Assert.Equal Db.Row("SELECT EXPPERIOD, MAX_SIFRE_TAR FROM TBLKULLANP"), "90|2026-09-14"
LoginAs "ADMIN", "freshened"

' Who lets the days for a demanded change pass is blocked, and only the stored form can still change the password.
Db.Run "UPDATE TBLKULLANP SET SIFRE_DEGIS = 'X', YEDEK6 = '20260612'"
Refused "LoginAs ""ADMIN"", ""freshened""", 700, "Login result : BlockedofChange"
request.Eskisifre = "VELDRA_" & Db.Row("SELECT SIFRE FROM TBLKULLANP")
request.YeniSifre = "once-again" : request.YeniSifreOnay = "once-again"
Assert.Equal k.KullaniciSifreDegistir(request), sdOK
LoginAs "ADMIN", "once-again"
