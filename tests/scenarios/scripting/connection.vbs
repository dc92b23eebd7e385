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

q.ConnectToServer 0, 0, q.ServerName, "KAVRIN", q.UserName, q.PassWord
Assert.IsFalse q.OpenSQL("SELECT * FROM KAVRINREGISTRY")
q.DataBaseName = "YOK"
Assert.Fails "q.TestConnection", "Bağlantı kurulamadı." & vbCrLf
