' A sales invoice of 40 lines prints with the standard layout of its kind: to a text printer over two pages, then to
' a PDF of two pages. Each print has its row in the log.
Dim n, expected, text
SellGlasses 40

' The header of each page: rows 1 to 10 of the layout.
Sub Header(page)
    Row 1
    Put 1, 30, "Satış Faturası"
    Put 51, 25, "Belge No: A00000000000001"
    Row 2
    Put 51, 20, "Tarih: 15.06.2026"
    Row 3
    Put 1, 15, "M001"
    Put 17, 50, "Çınar Gıda Ltd. Şti."
    Row 4
    Put 1, 70, "" ' no address
    Row 5
    Put 1, 31, "İstanbul" ' no district
    Row 6
    Put 1, 66, " " ' no tax office, nor number
    Row 7
    Put 51, 10, "Sayfa:   " & page
    Row 10
    Put 1, 15, "Stok Kodu"
    Put 17, 25, "Stok Adı"
    Put 43, 10, "Miktar"
    Put 54, 12, "Fiyat"
    Put 67, 14, "Tutar"
End Sub

' The line of n glasses at 2.50 on row r.
Sub InvoiceLine(r, n)
    Row r
    Put 1, 15, "K002"
    Put 17, 25, "Su bardağı"
    Put 43, 10, RightAligned(n & ".00", 10)
    Put 54, 12, RightAligned("2.50", 12)
    Put 67, 14, RightAligned(FormatNumber(n * 2.5, 2), 14)
End Sub

' The amount of the lines so far, under their column.
Sub Total(r, text)
    Row r
    Put 67, 14, RightAligned(text, 14)
End Sub

' The caption stands one place right of the lines' first column.
Sub Caption(r)
    Row r
    printedColumn = 0
    Put 1, 30, "- Nakli Yekun -"
End Sub

' Page 1: 30 lines from row 12, whose amount of 1,162.50 (465 glasses) is carried on rows 43 and 44.
BeginText
Header 1
For n = 1 To 30
    InvoiceLine 11 + n, n
Next
Caption 43
Total 44, "1,162.50"
Row 45
expected = StartOfJob(66) & printed & vbFormFeed

' Page 2: the carried amount at the top of the lines, the last 10 lines, their amount of 2,050.00 and the footer, whose
' rows 2 to 6 follow it from row 26.
BeginText
Header 2
Caption 12
Total 13, "1,162.50"
For n = 31 To 40
    InvoiceLine n - 17, n
Next
Total 24, "2,050.00"
Row 26
Put 47, 34, "Brüt Tutar: " & RightAligned("2,050.00", 22)
Row 27
Put 47, 34, "İskonto: " & RightAligned("0.00", 25)
Row 28
Put 47, 34, "KDV: " & RightAligned("410.00", 29)
Row 29
Put 47, 34, "Genel Toplam: " & RightAligned("2,460.00", 20)
Row 30
Put 1, 80, "Yalnız: " & "İKİBİNDÖRTYÜZALTMIŞ TL"
expected = expected & printed & PageEnd()

Assert.Equal b.FaturaBasim(ftSFat, "A00000000000001", "M001"), True
Assert.Equal PrinterFile("KAVPRN.DAT"), expected
Assert.Equal LastPrint("YAZICIADI, DIZAYNTIPI, DIZAYNNO, ANAHTAR, HATA"), _
             "FILE|1|9001|<TIP>1</TIP><NO>A00000000000001</NO><CARI>M001</CARI>|"

' On pages, the same invoice is a PDF of two pages with the same texts.
Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 8 WHERE SABITID = 9001"
Assert.Equal b.FaturaBasim(ftSFat, "A00000000000001", "M001"), True
Assert.Equal PdfPages("pages.pdf"), 2
text = PdfText("pages.pdf")
Assert.Equal UBound(Split(text, "- Nakli Yekun -")), 2
Assert.Equal UBound(Split(text, "Su bardağı")), 40
Assert.Equal UBound(Split(text, vbFormFeed)), 2
Assert.Contains Replace(Split(text, vbFormFeed)(1), " ", ""), "Sayfa:2"
Assert.Contains Split(text, vbFormFeed)(1), "2,460.00"
' A server reads the name of no graphic printer.
Assert.Equal LastPrint("YAZICIADI, DIZAYNNO, HATA"), "|9001|"
