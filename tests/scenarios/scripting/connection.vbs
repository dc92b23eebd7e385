CreateNotes
Start
Set q = s.DurvekCommonQuery.NewQuery
Assert.IsTrue q.Active
Refused "s.GetQueryConnection Nothing", 104, "Geçersiz parametre nesnesi."

Set connection = s.GetQueryConnection(q)
connection.BeginTrans
q.ExecSQL "DELETE FROM NOTLAR"
connection.RollbackTrans

connection.BeginTrans
Assert.Equal connection.Execute("DELETE FROM NOTLAR WHERE NO < 3"), 2
connection.CommitTrans

' What nobody commits is undone, and does not swallow the writes that follow.
connection.BeginTrans
q.ExecSQL "DELETE FROM NOTLAR"
Set connection = Nothing
q.ExecSQL "UPDATE NOTLAR SET AD = 'son'"
Assert.Equal Db.Rows("SELECT NO, AD FROM NOTLAR"), "3|son"

' A batch that the script writes whole runs as on SQL Server: the failed statements are undone, the others stand,
' and the error names each that failed.
Set connection = s.GetQueryConnection(q)
Assert.Fails "connection.Execute ""INSERT NOTLAR (NO, AD) VALUES (4, 'dört') INSERT NOTLAR (NO) VALUES (3) " & _
    "INSERT NOTLAR (NO) VALUES (4) UPDATE NOTLAR SET AD = 'üç' WHERE NO = 3""", _
    "'dbo.NOTLAR'.(KavrinMS-23000,2627)" & vbCrLf & "Violation of PRIMARY KEY"
Assert.Equal Db.Rows("SELECT NO, AD FROM NOTLAR ORDER BY NO"), "3|üç; 4|dört"

q.ConnectToServer 0, 0, q.ServerName, "KAVRIN", q.UserName, q.PassWord
Assert.IsFalse q.OpenSQL("SELECT * FROM KAVRINREGISTRY")
q.DataBaseName = "YOK"
Assert.Fails "q.TestConnection", "Bağlantı kurulamadı." & vbCrLf
