Const MailKey = "Software\Kavrin\5.0\EPosta"
Const SmsKey = "Software\Kavrin\5.0\SMS"
Const ScaleKey = "Software\Kavrin\5.0\Kantar"

' The company's mail goes to the test SMTP server, in the clear.
Sub MailThrough(port)
    Db.Setting MailKey, "Sunucu", "127.0.0.1"
    Db.Setting MailKey, "Port", port
    Db.Setting MailKey, "Guvenlik", "yok"
End Sub

' Its SMS go to the test SMS service, on the service's own path of that host, which the branch's parameters log into.
Sub SmsThrough(port, packageSize)
    Db.Setting SmsKey, "Adres", "http://127.0.0.1:" & port
    Db.Setting SmsKey, "Namespace", "http://sms.test/doz50/service"
    Db.Setting SmsKey, "MusteriNo", "C-42"
    Db.Run "INSERT INTO TBLPRGPRM (SUBE_KODU, PRGID, ANAHTAR, DEGER) VALUES (0, 0, 'MAXMSGCOUNT', '" & packageSize & _
           "'), (0, 0, 'DEFAULTPACKAGE', '77'), (0, 0, 'DEFAULTORIGINATOR', 'DEMO'), (0, 0, 'SMSUSERNAME', 'demo-sms')," & _
           " (0, 0, 'VENDORCODE', 'V1')"
End Sub

' The lines that a test server wrote into one of its files.
Function Lines(server, file)
    Dim text
    text = Db.Received(server, file)
    If text = "" Then Lines = Array() Else Lines = Split(Left(text, Len(text) - 1), vbLf)
End Function

' How many of the lines hold the text.
Function CountOf(items, text)
    Dim item
    CountOf = 0
    For Each item In items
        If InStr(item, text) > 0 Then CountOf = CountOf + 1
    Next
End Function
