' The notes of cash sales become a cash invoice, whose money goes to the cash box that the run names.
For n = 1 To 2
    Set note = NewDocument(ftSIrs, "M001", n)
    note.Ust.TIPI = ft_Kapali
    AddLine note, "K001", n, 100
    note.kayitYeni
Next

Set bulk = k.yeniTopluFatura(Session(), ftSIrs)
bulk.KapaliIrsaliyeIcinKasa = "00"
bulk.IrsaliyeleriFaturalastir
Assert.Equal Headers(), "1|01|M001|360"
Assert.Equal Db.Rows("SELECT KSMAS_KOD, TUTAR FROM TBLKASA"), "00|360"
Assert.Equal Ledger(), "100-01-001|360; 391-01-001|-60; 600-01-001|-300"
