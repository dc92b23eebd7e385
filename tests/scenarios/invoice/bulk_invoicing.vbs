' The month's dispatch notes become one invoice for each customer; a second run takes only what has come since.
SetParameters "IrsSaklansin = 'E', IRS_CARI = 'E', FATURADA_SERI_VARMI = 'E'"
SaveDocument ftSIrs, "M001", 1, "K001", 2, 100
SaveDocument ftSIrs, "M002", 2, "K003", 1, 50
SaveDocument ftSIrs, "M001", 3, "K001", 3, 100
SaveDocument ftSIrs, "M003", 4, "K005", 1, 200

Set bulk = k.yeniTopluFatura(Session(), ftSIrs)
Assert.Equal bulk.Faturalasanlar.Count, 0
bulk.FaturaNumarasi = No(1)
bulk.FaturalastirmaKirilim = fkCarikod
bulk.MallarBirlessin = True
bulk.HaricTutulacakBelgeNoEkle No(4)
bulk.IrsaliyeleriFaturalastir

Assert.Equal bulk.Faturalasanlar.Text, No(1) & Chr(27) & "M001" & vbCrLf & No(2) & Chr(27) & "M002"
Assert.Equal Headers(), "1|01|M001|600; 1|02|M002|55; 3|04|M003|200; A|01|M001|240; A|02|M002|55; A|03|M001|360"
Assert.Equal Movements(), "M003|200|0; M001|600|0; M002|55|0"
Assert.Equal Ledger(), "120-01-001|655; 391-01-001|-100; 391-01-002|-5; 600-01-001|-550"
Assert.Equal StockOf("K001", 0), -5
Db.CheckBooks

SaveDocument ftSIrs, "M001", 5, "K001", 1, 100
Assert.Equal bulk.FaturaNumarasi, No(3)
bulk.IrsaliyeleriFaturalastir
Assert.Equal bulk.Faturalasanlar.Text, No(3) & Chr(27) & "M001"
Assert.Equal Movements(), "M003|200|0; M001|600|0; M002|55|0; M001|120|0"

' Deleting an invoice opens its notes again.
Loaded(ftSFat, "M001", 1).kayitSil
Assert.Equal Db.Rows("SELECT RIGHT(FISNO, 2), STHAR_GCMIK FROM TBLSTHAR WHERE STHAR_FTIRSIP = '3' ORDER BY 1"), "01|2; 03|3; 04|1"
Assert.Equal StockOf("K001", 0), -6
