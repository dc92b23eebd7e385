Const Awkward = "Şişli'de Çağrı'nın ığüö İĞÜ"

Db.AddSample

' Opens the object on the one record that meets the condition.
Sub Load(object, condition)
    Assert.IsTrue object.kayitOku(otAc, condition)
    Assert.IsTrue object.kayitOku(otIlk, "")
End Sub

' Makes every statement of that kind fail on the table.
Sub Forbid(table, statement)
    Db.Run "CREATE TRIGGER NO_" & statement & "_" & table & " ON " & table & " AFTER " & statement & _
           " AS RAISERROR('forbidden', 16, 1)"
End Sub
