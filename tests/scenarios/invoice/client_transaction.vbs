Function Unbracketed(n)
    Set Unbracketed = NewDocument(ftSFat, "M001", n)
    Unbracketed.TransactSupport = False
    AddLine Unbracketed, "K001", 1, 100
End Function

For Each ending In Array(ttGeriAl, ttBitir)
    AssertEmptyBooks
    Set first = Unbracketed(1)
    Set other = Unbracketed(2)
    first.KavrinTransaction ttBaslat
    first.kayitYeni
    other.kayitYeni
    other.kayitSil
    first.KavrinTransaction ending
Next
Assert.Equal Array(Headers(), Movements()), Array("1|01|M001|120", "M001|120|0")
