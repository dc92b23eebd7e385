' A company that keeps a side of its documents from the ledger says so at each save, and saves them all the same.
Db.Run "UPDATE TBLPARAM SET ALIS_FATURA_ENT = 'H'"
Set purchase = NewDocument(ftAFat, "S001", 1)
AddLine purchase, "K001", 5, 60
purchase.kayitYeni
Set sale = NewDocument(ftSFat, "M001", 2)
AddLine sale, "K001", 2, 100
sale.kayitYeni

Assert.Equal Db.Rows("SELECT DISTINCT ENTEGREFKEY FROM TBLMUHFIS"), "011" & No(2) & "M001"
Assert.Contains Db.Log, " notice: The document " & No(1) & " of S001 is not posted to the ledger: " & _
                        "the company's TBLPARAM.ALIS_FATURA_ENT is not 'E'." & vbLf
Assert.Equal InStr(Db.Log, No(2)), 0

Db.Run "UPDATE TBLPARAM SET MH_HES_ENT = 'H'"
Set company = Login()
Set sale = NewDocument(ftSFat, "M001", 3)
AddLine sale, "K001", 1, 100
sale.kayitYeni
Assert.Contains Db.Log, " notice: The document " & No(3) & " of M001 is not posted to the ledger: " & _
                        "the company's TBLPARAM.MH_HES_ENT is not 'E'." & vbLf
