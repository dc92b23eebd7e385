Db.AddSample
Db.Run "UPDATE TBLPARAM SET YEDEK20 = 'E'"

Dim s, d

Sub Fill(line, code, debitOrCredit, amount)
    line.Kod = code
    line.B_A = debitOrCredit
    line.Tutar = amount
    line.DovTL = "T"
End Sub

Function NewLine(side, code, debitOrCredit, amount)
    Set NewLine = k.yeniDekont(s)
    NewLine.Seri_No = "A"
    NewLine.C_M = side
    Fill NewLine, code, debitOrCredit, amount
End Function

Function LineOf(series, number, lineNumber)
    Set LineOf = k.yeniDekont(s)
    LineOf.kayitOku otAc, "SERI_NO = '" & series & "' AND DEKONT_NO = " & number & " AND SIRA_NO = " & lineNumber
    Assert.IsTrue LineOf.kayitOku(otIlk)
End Function

Function Add(document, side, code, debitOrCredit, amount)
    Set Add = document.KalemEkle(side)
    Fill Add, code, debitOrCredit, amount
End Function

Sub SwitchOn(key, value)
    Db.Run "INSERT INTO KAVRIN..PRGOZELPRM (GRUPKOD, ANAHTAR, DEGER) VALUES ('DEKONT', '" & key & "', '" & value & "')"
End Sub

Function AccountMovements()
    AccountMovements = Db.Rows("SELECT CARI_KOD, BORC, ALACAK FROM TBLCAHAR ORDER BY ENT_REF_KEY")
End Function

Function RowCount(table)
    RowCount = CLng(Db.Row("SELECT COUNT(*) FROM " & table))
End Function

Sub AssertNothingStored()
    Dim table
    For Each table In Array("TBLDEKOTRA", "TBLDEKOMAS", "TBLCAHAR", "TBLBNKHESTRA", "TBLSTHAR", "TBLMUHFIS")
        Assert.Equal table & RowCount(table), table & 0
    Next
End Sub
