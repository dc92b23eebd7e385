Set s = Login()

Function Attempt(time, password)
    Db.Clock = time
    Attempt = s.KullaniciKontrol("ADMIN", password)
End Function

Function Failures()
    Failures = Db.Row("SELECT GSIZ_LOGIN_SAYISI FROM TBLKULLANP")
End Function

Assert.Equal Attempt(#2026-06-15 23:00#, "wrong"), lrInvalidPassword
Assert.Equal Failures(), "0"

Db.Run "UPDATE TBLKULPARAM SET IZINSIZ_GIRIS = 'E', MAX_GSIZ_LOG_SAY = 3, GSIZ_LOG_ARA_IP_SURE = 10, LOGIN_KILIT_SURE = 30"
Assert.Equal Attempt(#2026-06-15 23:30#, "wrong"), lrInvalidPassword
Assert.Equal Attempt(#2026-06-15 23:31#, "wrong"), lrInvalidPassword
Assert.Equal Failures(), "2"

' After a pause the count starts again.
Assert.Equal Attempt(#2026-06-15 23:48#, "wrong"), lrInvalidPassword
Assert.Equal Attempt(#2026-06-15 23:49#, "wrong"), lrInvalidPassword
Assert.Equal Attempt(#2026-06-15 23:50#, "wrong"), lrBlocking

' The lock holds across midnight, against the right password too.
Assert.Equal Attempt(#2026-06-16 00:20#, "open-sesame"), lrBlocked
Refused "Login", 700, "Login result : Blocked"
Assert.Equal Attempt(#2026-06-16 00:21#, "wrong"), lrInvalidPassword
Assert.Equal Failures(), "1"
Assert.Equal Attempt(#2026-06-16 00:22#, "open-sesame"), lrOK
Assert.Equal Failures(), "0"

' A user who stays away too long is removed.
Db.Run "UPDATE TBLKULPARAM SET LOGIN30_GUN = 'E', KACGUN = 30"
Db.Clock = #2026-07-17#
Refused "Login", 700, "Login result : LoginExpire"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLKULLANP"), "0"
