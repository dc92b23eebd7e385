' A sales invoice of 40 lines prints with the standard layout of its kind: as it comes, to a PDF of two pages; with
' the layout's channel set to the file, to a text printer over two pages with the same texts. Each print has its row
' in the log.
Dim text
SellGlasses 40

Assert.Equal b.FaturaBasim(ftSFat, "A00000000000001", "M001"), True
Assert.Equal PdfPages("pages.pdf"), 2
text = PdfText("pages.pdf")
Assert.Equal UBound(Split(text, "- Nakli Yekun -")), 2
Assert.Equal UBound(Split(text, "Su bardağı")), 40
Assert.Equal UBound(Split(text, vbFormFeed)), 2
Assert.Contains Replace(Split(text, vbFormFeed)(1), " ", ""), "Sayfa:2"
Assert.Contains Split(text, vbFormFeed)(1), "2.460,00"
' A server reads the name of no graphic printer.
Assert.Equal LastPrint("YAZICIADI, DIZAYNNO, HATA"), "|9001|"

Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 5 WHERE SABITID = 9001"
Assert.Equal b.FaturaBasim(ftSFat, "A00000000000001", "M001"), True
Assert.Equal PrinterFile("KAVPRN.DAT"), GlassesInvoiceText()
Assert.Equal LastPrint("YAZICIADI, DIZAYNTIPI, DIZAYNNO, ANAHTAR, HATA"), _
             "FILE|1|9001|<TIP>1</TIP><NO>A00000000000001</NO><CARI>M001</CARI>|"
