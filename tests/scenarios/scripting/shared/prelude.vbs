Dim s, core

Sub Start()
    Set s = Login()
    Set core = k.yeniKavrinCore(s)
End Sub

Function NewList(text)
    Set NewList = core.Win32.NewStringList
    NewList.Text = text
End Function

Sub CreateNotes()
    Db.Run "CREATE TABLE NOTLAR (NO INT NOT NULL PRIMARY KEY, AD VARCHAR(10), TUTAR DECIMAL(18, 2), TARIH DATETIME)"
    Db.Run "INSERT INTO NOTLAR VALUES (1, 'bir', 1.5, '2026-01-31'), (2, 'iki', NULL, NULL), (3, 'üç', 3, NULL)"
End Sub

Function NotesTable()
    Set NotesTable = core.DB.NewQuery
    NotesTable.TableName = "NOTLAR"
    Set NotesTable.MasterFields = NewList("NO")
    NotesTable.OpenSQL "SELECT * FROM NOTLAR"
End Function
