' A channel that cannot take the print fails it: the client hears of it, and the log holds the failure.
SellGlasses 1

' A text printer's port that is full: the print answers false, and its row in the log says why.
Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 2 WHERE SABITID = 9001"
Assert.Equal b.FaturaBasim(ftSFat, "A00000000000001", "M001"), False
Assert.Equal LastPrint("YAZICIADI, DIZAYNNO, HATA"), "LPT2|9001|Dizayn basımı çıktı kanalına yazılamadı."

' Pages that cannot be written: the print raises the painter's error, which the log keeps.
Db.Setting PrinterKey, "GraphWin", Db.Home & "/missing/pages.pdf"
Set k = CreateObject("TalvorenX.Kernel")
Set s = Login()
Set b = k.yeniBasim(s)
Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 8 WHERE SABITID = 9001"
Assert.Fails "b.FaturaBasim ftSFat, ""A00000000000001"", ""M001""", Db.Home & "/missing/pages.pdf yazılamıyor."
Assert.Equal LastPrint("DIZAYNNO, HATA"), "9001|" & Db.Home & "/missing/pages.pdf yazılamıyor."
Assert.Equal Db.Row("SELECT COUNT(*) FROM DZNBASIMLOG"), "2"

' A voucher to the full port answers false too, and a client's print of a voucher keeps no log.
Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 2 WHERE SABITID = 9014"
PayRent 10
Assert.Equal b.DekontBasimDizaynNo(9014, "A", 1, "", "", ""), False
Assert.Equal Db.Row("SELECT COUNT(*) FROM DZNBASIMLOG"), "2"
