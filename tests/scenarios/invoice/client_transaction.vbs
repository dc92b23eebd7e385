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

' A copy, a billing and a deletion that fail midway. The client's rollback undoes all of each; without the client's
' transaction, what was written before the failure stays, as it does for a save.
SaveDocument ftSIrs, "M001", 3, "K001", 2, 100
For Each row In Array( _
        Array(ftSFat, 1, "FATUVADE AFTER INSERT", "f.Kopyala No(5), False, False, False, True", _
              "1|01|M001|120; 1|05|M001|120; 3|03|M001|240", "M001|120|0"), _
        Array(ftSIrs, 3, "TBLMUHFIS AFTER INSERT", "f.Irsaliye2Fatura NewDocument(ftSFat, ""M001"", 4)", _
              "1|01|M001|120; 1|04|M001|240; 1|05|M001|120", "M001|120|0; M001|240|0"), _
        Array(ftSFat, 1, "TBLCAHAR AFTER DELETE", "f.kayitSil", "1|04|M001|240; 1|05|M001|120", "M001|120|0; M001|240|0"))
    before = Array(Headers(), Movements(), Ledger())
    Db.Run "CREATE TRIGGER TRAP ON " & row(2) & " AS RAISERROR('forbidden', 16, 1)"
    For Each bracketed In Array(True, False)
        Set f = Loaded(row(0), "M001", row(1))
        f.TransactSupport = False
        If bracketed Then f.KavrinTransaction ttBaslat
        Refused row(3), 700, "forbidden"
        If bracketed Then
            f.KavrinTransaction ttGeriAl
            Assert.Equal Array(Headers(), Movements(), Ledger()), before
        End If
    Next
    Db.Run "DROP TRIGGER TRAP"
    Assert.Equal Array(Headers(), Movements(), Ledger()), Array(row(4), row(5), before(2))
Next
' The deletion left its invoice's postings behind: the client that holds no transaction clears them itself.
Db.Run "DELETE FROM TBLCAHAR WHERE ENT_REF_KEY = '011A00000000000001M001'"
Db.Run "DELETE FROM TBLMUHFIS WHERE ENTEGREFKEY = '011A00000000000001M001'"
Db.Run "DELETE FROM TBLMUHMAS WHERE NOT EXISTS (SELECT * FROM TBLMUHFIS F WHERE F.AY_KODU = TBLMUHMAS.AY_KODU " & _
       "AND F.FISNO = TBLMUHMAS.MAS_FISNO)"
