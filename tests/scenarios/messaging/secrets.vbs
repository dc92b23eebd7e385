' The passwords of the mail server and of the SMS service appear in no error and in no line of the log, even when a
' login fails or the service repeats one in its fault.
Const MailPassword = "posta-parolasi-1", SmsPassword = "sms-parolasi-2", HttpPassword = "http-parolasi-3"
Dim failures
failures = ""

Sub Try(statement)
    On Error Resume Next
    Execute statement
    failures = failures & "[" & Err.Description & "|" & k.SonKavrinHata.Hata & k.SonKavrinHata.Detay & "]"
    On Error GoTo 0
End Sub

Sub AssertNoPassword(text)
    Dim secret
    For Each secret In Array(MailPassword, SmsPassword, HttpPassword)
        Assert.Equal InStr(text, secret), 0
    Next
End Sub

Db.Run "UPDATE TBLPARAM SET EPOSTAVAR = 'E' UPDATE TBLKULLANP SET EMAIL = 'satis@demo.test' WHERE KULLANICI_NO = 1"
MailThrough Db.StartServer("smtp", "--user books --password " & MailPassword)
Db.Setting MailKey, "Kullanici", "books"
Db.Setting MailKey, "Sifre", "not-" & MailPassword
SmsThrough Db.StartServer("sms", "--user kavrin --password " & HttpPassword & " --echo-login --fail BeginWrite:1"), 1000
Db.Setting SmsKey, "Kullanici", "kavrin"
Db.Setting SmsKey, "Sifre", HttpPassword
Db.Setting "Software\Kavrin\5.0\Guvenlik", "ParametreAnahtari", 4242
Set k = CreateObject("TalvorenX.Kernel")
Db.Run "INSERT INTO TBLPRGPRM (SUBE_KODU, PRGID, ANAHTAR, DEGER) VALUES (0, 0, 'PASSWORD', '" & _
       k.SifreYap(4242, SmsPassword) & "')"
Set s = Login()

' The mail server refuses the login, and the error names the server.
Try "s.EPostaGonder ""alis@m001.test"", """", ""Deneme"", """", ""Merhaba"""
Assert.Contains failures, "127.0.0.1"
Assert.Equal Db.Mail(1), ""

' The service echoes the password of the SMS account in its fault.
Set messages = k.yeniSMS(s, "R", 0, 0, False)
messages.AddMessage "Merhaba", "5321112233", "", ""
Try "messages.Send"
Assert.Contains failures, "BeginWrite failed on purpose"
Assert.Contains Db.Received("sms", "calls.jsonl"), """SmsPassword"": """ & SmsPassword & """"

' With a wrong password at HTTP level the service refuses every call.
Db.Setting SmsKey, "Sifre", "not-" & HttpPassword
Set k = CreateObject("TalvorenX.Kernel")
Set s = Login()
Set messages = k.yeniSMS(s, "R", 0, 0, False)
messages.AddMessage "Merhaba", "5321112233", "", ""
Try "messages.Send"
Assert.Contains failures, "401"

AssertNoPassword failures
AssertNoPassword Db.Log
