CreateNotes
Start
Set q = core.DB.NewQuery
Assert.IsTrue q.IsEmpty

' The lines and the text are one statement.
q.SQL.Add "SELECT * FROM NOTLAR"
q.SQL.Add "WHERE AD <> $0 ORDER BY NO"
q.Param(0) = "it's"
Assert.Equal q.SQLText, "SELECT * FROM NOTLAR" & vbCrLf & "WHERE AD <> $0 ORDER BY NO"
q.Open
Assert.Equal q.TableNameFromSQL, "NOTLAR"
Assert.Equal q.FieldByName("tutar").AsFloat, 1.5
Assert.Equal q.Fields(3).AsDateTime, #2026-01-31#
Assert.Fails "q.FieldByName ""YOK""", "YOK"

Set title = q.FieldByName("AD")
Assert.Equal q.MoveBy(0), 0
Assert.Equal q.MoveBy(5), 2
Assert.IsTrue q.Eof
Assert.IsFalse q.IsEmpty
Assert.Equal q.MoveBy(1), 0
q.NextEx True
Assert.Equal title.AsString, "üç"

With q.FieldDefs
    Assert.Equal .Count & .Name(1) & .Size(1) & .Precision(2) & .FieldNo(2), "4AD10183"
    Assert.Equal .Required(0) & .Required(1), "TrueFalse"
    Assert.Equal .Name(-1) & .Size(4) & .Required(4), "0False"
End With

' Buffers are variables and fields are objects; a number is neither.
Assert.Equal q.GetRecord(buffer, 2, True), 0
Assert.Equal buffer(1), "iki"
Assert.IsFalse q.GetFieldData(q.Fields(2), buffer)
Assert.Fails "q.SetFieldData 4096, 8192", "Type mismatch"
Assert.Fails "q.GetFieldData NotesTable().Fields(0), buffer", "Field"

Assert.IsFalse q.OpenSQL("SELECT * FROM NOTLAR WHERE NO = 9")
Assert.IsTrue q.IsEmpty
Assert.Equal q.SQL.Count, 1
Assert.Fails "x = title.AsString", "closed"

' A field keeps its dataset, and a script object its session.
q.OpenSQL "SELECT 'kaldı'"
Set title = q.Fields(0)
Set q = Nothing
Set s = Nothing
Assert.Equal title.AsString, "kaldı"
Assert.IsTrue core.DB.NewQuery.OpenSQL("SELECT * FROM NOTLAR")
