Db.AddSample

' The session that documents are made in. A story sets its parameters before the first one.
Dim company
Function Session()
    If IsEmpty(company) Then Set company = Login()
    Set Session = company
End Function

Sub SetParameters(assignments)
    Db.Run "UPDATE TBLSFATUPRM SET " & assignments & " UPDATE TBLAFATUPRM SET " & assignments
End Sub

Sub AddWarehouses()
    Db.Run "UPDATE TBLPARAM SET LOCAL_DEPO = 'E' INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU) VALUES (1, 0), (2, 0)"
End Sub

Function No(n)
    No = "A" & Right(String(14, "0") & n, 14)
End Function

' Its prices are without VAT.
Function NewDocument(kind, account, n)
    Dim document
    Set document = k.yeniFatura(Session(), kind)
    If account <> "" Then document.Ust.CariKod = account
    document.Ust.FATIRS_NO = No(n)
    document.Ust.KDV_DAHILMI = False
    Set NewDocument = document
End Function

Function AddLine(document, item, quantity, price)
    Dim line
    Set line = document.kalemYeni(item)
    line.STra_GCMIK = quantity
    line.STra_BF = price
    Set AddLine = line
End Function

' Of one line.
Sub SaveDocument(kind, account, n, item, quantity, price)
    Dim document
    Set document = NewDocument(kind, account, n)
    AddLine document, item, quantity, price
    document.kayitYeni
End Sub

Function Loaded(kind, account, n)
    Dim document
    Set document = k.yeniFatura(Session(), kind)
    document.OkuUst No(n), account
    document.OkuKalem
    Set Loaded = document
End Function

' Warehouse 0 is the whole branch.
Function StockOf(item, warehouse)
    StockOf = CDbl(Db.Row("SELECT ISNULL(SUM(TOP_GIRIS_MIK - TOP_CIKIS_MIK), 0) FROM TBLSTOKPH" & _
                          " WHERE STOK_KODU = '" & item & "' AND DEPO_KODU = " & warehouse))
End Function

Function Movements()
    Movements = Db.Rows("SELECT CARI_KOD, BORC, ALACAK FROM TBLCAHAR ORDER BY INC_KEY_NUMBER")
End Function


Function Headers()
    Headers = Db.Rows("SELECT FTIRSIP, RIGHT(FATIRS_NO, 2), CARI_KODU, GENELTOPLAM FROM TBLFATUIRS ORDER BY 1, 2, 3")
End Function

Sub AssertEmptyBooks()
    Dim table
    For Each table In Array("TBLFATUIRS", "TBLSTHAR", "TBLCAHAR", "TBLMUHFIS", "TBLKASA", "TBLSERITRA", "TBLDOCNUMBER")
        Assert.Equal table & " " & Db.Row("SELECT COUNT(*) FROM " & table), table & " 0"
    Next
End Sub

' Makes every insert into the table fail, until Allow.
Sub Forbid(table)
    Db.Run "CREATE TRIGGER NO_" & table & " ON " & table & " AFTER INSERT AS RAISERROR('forbidden', 16, 1)"
End Sub

Sub Allow(table)
    Db.Run "DROP TRIGGER NO_" & table
End Sub
