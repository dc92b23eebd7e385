' A script sends 2,500 messages in packages of 1,000. The service refuses the second package, so nothing is delivered
' and the queue keeps the batch undelivered; sent again, each message reaches the service once.
SmsThrough Db.StartServer("sms", "--fail WriteMessage:2"), 1000
Set k = CreateObject("TalvorenX.Kernel")
Set s = Login()

Set messages = k.yeniSMS(s, "KAMPANYA", 0, 0, False)
For n = 1 To 2500
    messages.AddMessage "Kampanya " & n, "0532 " & Right("000000" & n, 7), "K" & n, "Müşteri " & n
Next
On Error Resume Next
messages.Send
failure = Err.Description
On Error GoTo 0
Assert.Contains failure, "Mesaj gönderimi başarısız." & vbCrLf & "Mesajlar Kavrin'e iletilemedi. "
Assert.Contains failure, "WriteMessage failed on purpose"

' The first package went, but without EndWrite the service holds nothing; the connection was closed all the same.
calls = Lines("sms", "calls.jsonl")
Assert.Equal CountOf(calls, """operation"": ""WriteMessage"""), 2
Assert.Equal CountOf(calls, """operation"": ""EndWrite"""), 0
Assert.Equal CountOf(calls, """operation"": ""CloseConnection"""), 1
Assert.Equal CountOf(calls, """path"": ""/kavrinsms50/DOZ50service.asmx"""), UBound(calls) + 1
Assert.Equal UBound(Lines("sms", "delivered.jsonl")), -1
Assert.Equal Db.Rows("SELECT INCKEYNO, DURUM, TRANSACTIONID, GONDEREN, PACKAGEUSERNAME FROM SMSMAS"), _
             "1|1|NULL|DEMO|demo-sms"
Assert.Equal Db.Row("SELECT COUNT(*), MIN(SIRANO), MAX(SIRANO), MAX(DURUM) FROM SMSTRA WHERE MASINCKEYNO = 1"), _
             "2500|1|2500|0"
Assert.Contains Db.Row("SELECT REFERANS FROM SMSMAS"), "<REFKOD>KAMPANYA</REFKOD>"

' Sent again, the same messages go as a new batch in three packages, and a third send has nothing left.
messages.Send
messages.Send
calls = Lines("sms", "calls.jsonl")
Assert.Equal CountOf(calls, """operation"": ""WriteMessage"""), 5
Assert.Equal CountOf(calls, """operation"": ""OpenConnection"""), 2
Assert.Equal CountOf(calls, """operation"": ""CloseConnection"""), 2
Assert.Equal CountOf(calls, """transactionID"": ""transaction-2"""), 4
delivered = Lines("sms", "delivered.jsonl")
Assert.Equal UBound(delivered) + 1, 2500
Assert.Equal CountOf(delivered, """SmsContent"": ""Kampanya 7"","), 1
Assert.Equal CountOf(delivered, """PhoneNumber"": ""5320000007"""), 1
Assert.Equal CountOf(delivered, """PhoneNumber"": ""5320002500"""), 1

Assert.Equal Db.Rows("SELECT MAS.INCKEYNO, MAS.DURUM, MAS.TRANSACTIONID, COUNT(*), MIN(TRA.DURUM), MAX(TRA.DURUM)" & _
                     " FROM SMSMAS MAS JOIN SMSTRA TRA ON TRA.MASINCKEYNO = MAS.INCKEYNO" & _
                     " GROUP BY MAS.INCKEYNO, MAS.DURUM, MAS.TRANSACTIONID ORDER BY MAS.INCKEYNO"), _
             "1|1|NULL|2500|0|0; 2|1|transaction-2|2500|1|1"
Assert.Equal Db.Row("SELECT MESAJ, KOD, ISIM, TELNO, SIRANO FROM SMSTRA WHERE MASINCKEYNO = 2 AND SIRANO = 7"), _
             "Kampanya 7|K7|Müşteri 7|00905320000007|7"
' The batch's key names its session: a GUID of 36 characters, another for each send.
Assert.Equal Db.Row("SELECT COUNT(DISTINCT KAVSESSIONID), MIN(LEN(KAVSESSIONID)) FROM SMSMAS"), "2|36"

' A batch that begins later today is scheduled: the service is given the time, and the queue keeps it.
Set later = k.yeniSMS(s, "SONRA", #2026-06-15 15:00#, 0, False)
later.AddMessage "Hatırlatma", "5321112233", "", ""
later.Send
Assert.Equal CountOf(Lines("sms", "calls.jsonl"), """sendDate"": ""2026-06-15T15:00:00"""), 1
Assert.Equal Db.Rows("SELECT INCKEYNO, GONDERILECEKTARIH, SONTARIH FROM SMSMAS WHERE GONDERILECEKTARIH IS NOT NULL"), _
             "3|2026-06-15 15:00:00|2026-06-15 15:00:00"
