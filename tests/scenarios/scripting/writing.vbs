CreateNotes
Start
Set q = NotesTable()

q.Insert
q.Fields(0).AsInteger = 4
q.Fields(1).AsString = "dört"
q.Fields(2).AsVariant = 4.25
Assert.Equal q.EditState, 3
q.Post

Set keys = NewList("2")
Assert.IsFalse q.FindKey(keys)
keys.Objects(0) = 1
Assert.IsTrue q.FindKey(keys)
Assert.Equal q.KeyValue(0), "2"
q.Fields(3).AsDateTime = #2026-02-28#
q.Post
q.First
q.Delete
Assert.Equal Db.Rows("SELECT * FROM NOTLAR ORDER BY NO"), "2|iki|NULL|2026-02-28; 3|üç|3|NULL; 4|dört|4.25|NULL"

keys.Text = Replace(Space(22), " ", "1" & vbLf)
Assert.Fails "q.FindKey keys", "Range check error"
Assert.Fails "q.SuppFieldCount = 32768", "Range check error"

Set copy = q.Clone
Assert.Equal copy.TableName & copy.MasterFields.Strings(0) & copy.AfterOpenOpr & copy.SQLText, "NOTLARNO1"

' A sink hears of moves, and may even close the query.
Class Listener
    Public heard
    Sub Notify(kind, byKey)
        heard = heard & kind & Left(byKey, 1) & " "
        If kind = 4 Then q.Close
    End Sub
End Class
Set sink = New Listener
Set q = NotesTable()
Set q.NotificationSink = sink
q.Next
keys.Text = "4" : keys.Objects(0) = 1
q.FindKey keys
q.NotificationsOff = True
q.First
q.NotificationsOff = False
q.Last
Assert.Equal sink.heard, "2F 0T 4F "
Assert.IsFalse q.Active

DemoteAdmin
Start
Assert.Fails "NotesTable().Delete", "silme hakkınız yok"
