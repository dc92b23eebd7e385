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

' On pages the seller heads the invoice from the company's card, its tax office and number labelled as the customer's
' are; a customer's title of 60 letters and an item's name of 40 print whole.
Const Customer = "Anadolu Gıda Ürünleri Pazarlama ve Dağıtım Sanayi Ticaret AŞ"
Const Item = "Kristal su bardağı, altılı kutu, 250 ml."
Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 8 WHERE SABITID = 9001"
Db.Run "UPDATE TBLPARAM SET FIRMA_ADI = 'Demir Ev Gereçleri San. ve Tic. A.Ş.'"
Db.Run "UPDATE TBLSUBELER SET ADRES = 'Atatürk Cad. No: 12', ILCE = 'Konak / İzmir', VDAIRE = 'Konak', " & _
       "VNO = '1234567890' WHERE SUBE_KODU = 0"
Db.Run "UPDATE TBLCASABIT SET CARI_ISIM = '" & Customer & "', VERGI_DAIRESI = 'Kadıköy', " & _
       "VERGI_NUMARASI = '9876543210' WHERE CARI_KOD = 'M001'"
Db.Run "UPDATE TBLSTSABIT SET STOK_ADI = '" & Item & "' WHERE STOK_KODU = 'K002'"
Assert.Equal b.FaturaBasim(ftSFat, "A00000000000001", "M001"), True
text = Split(PdfText("pages.pdf"), vbFormFeed)(1)
Assert.Contains text, "Demir Ev Gereçleri San. ve Tic. A.Ş."
Assert.Contains text, "Atatürk Cad. No: 12"
Assert.Contains text, "Konak / İzmir"
Assert.Contains text, "Vergi Dairesi: Konak"
Assert.Contains text, "Vergi No: 1234567890"
Assert.Contains text, Customer
Assert.Contains text, "Vergi Dairesi: Kadıköy"
Assert.Contains text, "Vergi No: 9876543210"
Assert.Equal UBound(Split(text, Item)), 10
