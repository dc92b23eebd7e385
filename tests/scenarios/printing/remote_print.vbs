' A host program prints for a remote client: the sales invoice of 40 lines and a voucher, each with the standard
' layout of its kind on channel 7, are stored as print data for the client to print, in place of a queue.
SellGlasses 40
PayRent 1000
Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 7 WHERE SABITID IN (9001, 9014)"

' The client's data is the port's text, each page ending in the byte 08 after its form feed.
Function ForTheClient(portText)
    ForTheClient = Replace(portText, vbFormFeed, vbFormFeed & Chr(8))
End Function

' Sessions that the host lends to the client's thread.
Db.ForClient Array("Kasa")
Set s = Login()
Set b = k.yeniBasim(s)

Assert.Equal b.FaturaBasim(ftSFat, "A00000000000001", "M001"), True
Assert.Equal Db.ClientPrintData, ForTheClient(GlassesInvoiceText())
Assert.Equal Db.Row("SELECT COUNT(*), MAX(KAYITYAPANKUL) FROM TBLPRINTDATAMASTER"), "1|ADMIN"
Assert.Equal LastPrint("YAZICIADI, DIZAYNTIPI, DIZAYNNO, ANAHTAR, HATA"), _
             "|1|9001|<TIP>1</TIP><NO>A00000000000001</NO><CARI>M001</CARI>|"
Assert.Equal Db.ReadFile("KAVPRN.DAT"), ""

' A layout that asks a note takes the client's value for it, and asks nobody.
Db.Run "INSERT INTO DIZAYNKALEM (GENELID, SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ACIKLAMA, KOORKORU, BASMAMODU) " & _
       "SELECT GenelId, '1', 'A', 3, 1, 20, 'Not@', 'E', 'N' FROM DIZAYNGENEL WHERE SABITID = 9014"
Assert.IsTrue b.DekontBasimDizaynNo(9014, "A", 1, "Ali", "Veli", "Can")
Assert.Equal Db.ClientPrintData, ForTheClient(RentVoucherText("Kasa"))
Assert.Equal Db.Row("SELECT COUNT(*), MAX(KAYITYAPANKUL) FROM TBLPRINTDATAMASTER"), "2|ADMIN"
Assert.Equal Db.Rows("SELECT COUNT(*) FROM TBLPRINTDATATRA GROUP BY MASTERINCKEYNO"), "1; 1"

' A client that gave no values cannot answer a layout that asks: nothing is stored, and the invoice's print log names
' the fault. An input without any place for values is refused outright.
Db.Run "INSERT INTO DIZAYNKALEM (GENELID, SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ACIKLAMA) " & _
       "SELECT GenelId, '1', 'A', 8, 1, 20, 'Not@' FROM DIZAYNGENEL WHERE SABITID = 9001"
Db.ForClient Array()
Refused "b.DekontBasimDizaynNo 9014, ""A"", 1, ""Ali"", ""Veli"", ""Can""", 700, "Design.Engine.Hashtable.Is.Null"
Refused "b.FaturaBasim ftSFat, ""A00000000000001"", ""M001""", 700, "Design.Engine.Hashtable.Is.Null"
Assert.Equal LastPrint("DIZAYNNO, HATA"), "9001|Design.Engine.Hashtable.Is.Null"
Assert.Equal Db.Row("SELECT COUNT(*) FROM DZNBASIMLOG"), "2"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLPRINTDATAMASTER"), "2"
Assert.Fails "Db.ForClient k", "Aciklamalar"
Db.ForClient Empty
