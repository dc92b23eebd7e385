AddWarehouses

' Kind, account, table, stored code, and what 10 units do to the stock of warehouse 1.
For Each row In Array( _
        Array(ftSFat, "M001", "TBLFATUIRS", "1", -10), Array(ftAFat, "S001", "TBLFATUIRS", "2", 10), _
        Array(ftSIrs, "M001", "TBLFATUIRS", "3", -10), Array(ftAIrs, "S001", "TBLFATUIRS", "4", 10), _
        Array(ftLokalDepo, "", "TBLFATUIRS", "8", -10), _
        Array(ftAmbarG, "", "TBLFATUIRS", "9", 10), Array(ftAmbarC, "", "TBLFATUIRS", "8", -10), _
        Array(ftASip, "S001", "TBLSIPAMAS", "7", 0), Array(ftSSip, "M001", "TBLSIPAMAS", "6", 0), _
        Array(ftAlTalep, "S001", "TBLTEKLIFMAS", "C", 0), Array(ftAlTeklif, "S001", "TBLTEKLIFMAS", "D", 0), _
        Array(ftSatTalep, "M001", "TBLTEKLIFMAS", "G", 0), Array(ftSatTeklif, "M001", "TBLTEKLIFMAS", "H", 0))
    kind = row(0)
    Set f = NewDocument(kind, row(1), 1)
    Assert.Equal f.Ust.Tip, kind
    If kind = ftAmbarG Or kind = ftAmbarC Then f.Ust.AMBHARTUR = htMuhtelif
    With AddLine(f, "K001", 10, 5)
        .DEPO_KODU = 1
        If kind = ftLokalDepo Then .Gir_Depo_Kodu = 2
    End With
    f.kayitYeni
    total = 60
    If row(1) = "" Then total = 50
    Assert.Equal Db.Rows("SELECT FTIRSIP, GENELTOPLAM FROM " & row(2)), row(3) & "|" & total
    Assert.Equal Array(kind, StockOf("K001", 1)), Array(kind, row(4))
    Db.CheckBooks
    Refused "f.kayitYeni", 402, "Nolu Evrak Daha önceden kaydedilmiş"

    Set f = Loaded(kind, row(1), 1)
    Assert.Equal Array(f.Ust.Tip, f.Kalem(0).STra_GCMIK), Array(kind, 10)
    f.kayitSil
    Assert.Equal Db.Row("SELECT COUNT(*) FROM " & row(2)), "0"
    AssertEmptyBooks
Next
Refused "k.yeniFatura Session(), ftSSIrs", 102, "yaratılamaz"
