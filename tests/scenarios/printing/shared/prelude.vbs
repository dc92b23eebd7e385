Db.AddSample
' Pages go to a PDF, LPT1 to a file and LPT2 to a device that is always full.
Const PrinterKey = "Software\Kavrin\5.0\Yazici"
Db.Setting PrinterKey, "GraphWin", Db.Home & "/pages.pdf"
Db.Setting PrinterKey, "LPT1", Db.Home & "/lpt1.prn"
Db.Setting PrinterKey, "LPT2", "/dev/full"
Db.Setting PrinterKey, "Etiket", Db.Home & "/labels.pdf"
Db.Setting "KavrinMsWordDizayn", "WordFileName", Db.Home & "/fatura.docx"
Set k = CreateObject("TalvorenX.Kernel")

Dim s, b
Set s = Login()
Set b = k.yeniBasim(s)

' The sales invoice A00000000000001 to M001 of that many lines, the nth of n glasses at 2.50.
Function SellGlasses(lines)
    Dim n
    Set SellGlasses = k.yeniFatura(s, ftSFat)
    SellGlasses.Ust.CariKod = "M001"
    SellGlasses.Ust.FATIRS_NO = "A00000000000001"
    SellGlasses.Ust.KDV_DAHILMI = False
    For n = 1 To lines
        AddLine SellGlasses, "K002", n, 2.5
    Next
    SellGlasses.kayitYeni
End Function

' The dispatch note I00000000000001 to M002 of two kettles at 100 and a book at 200.
Sub DeliverKettles()
    Dim note
    Set note = k.yeniFatura(s, ftSIrs)
    note.Ust.CariKod = "M002"
    note.Ust.FATIRS_NO = "I00000000000001"
    note.Ust.KDV_DAHILMI = False
    AddLine note, "K001", 2, 100
    AddLine note, "K005", 1, 200
    note.kayitYeni
End Sub

Sub AddLine(document, item, quantity, price)
    Dim line
    Set line = document.kalemYeni(item)
    line.STra_GCMIK = quantity
    line.STra_BF = price
End Sub

' Voucher A/1: the rent paid to M002.
Sub PayRent(amount)
    Dim voucher, line
    Db.Run "UPDATE TBLPARAM SET YEDEK20 = 'E'"
    Set voucher = k.yeniDekomas(s)
    voucher.Seri_No = "A"
    Set line = voucher.KalemEkle(dekCari)
    line.Kod = "M002"
    line.B_A = "A"
    line.Tutar = amount
    line.DovTL = "T"
    Set line = voucher.KalemEkle(dekMuhasebe)
    line.Kod = "770-01-001"
    line.B_A = "B"
    line.Tutar = amount
    line.DovTL = "T"
    line.Aciklama1 = "Kira"
    Assert.IsTrue voucher.Tamamla()
End Sub

' What a text printer with the built-in control set receives, built row by row: each field after the code of the
' normal style, the blanks before it after that code too, and a line end for each row passed.
Dim printed, printedRow, printedColumn

Sub BeginText()
    printed = ""
    printedRow = 1
    printedColumn = 1
End Sub

Sub Row(number)
    Dim n
    For n = printedRow + 1 To number
        printed = printed & vbCrLf
    Next
    printedRow = number
    printedColumn = 1
End Sub

Sub Put(column, width, text)
    If printedColumn < column Then printed = printed & Chr(18) & Space(column - printedColumn)
    printed = printed & Chr(18) & Left(text & Space(width), width)
    printedColumn = column + width
End Sub

' A field in bold, the built-in set's codes round it.
Sub PutBold(column, width, text)
    If printedColumn < column Then printed = printed & Chr(18) & Space(column - printedColumn)
    printed = printed & Chr(27) & "E" & Left(text & Space(width), width) & Chr(27) & "F"
    printedColumn = column + width
End Sub

Function RightAligned(text, width)
    RightAligned = Right(Space(width) & text, width)
End Function

' The start of a job: normal width and a page of 66 rows, then the layout's own page length.
Function StartOfJob(rows)
    StartOfJob = Chr(18) & Chr(27) & "CB" & Chr(27) & "C" & Chr(rows)
End Function

' The end of a page: the form feed, and the printer set up again for the next.
Function PageEnd()
    PageEnd = vbFormFeed & Chr(18) & Chr(27) & "CB"
End Function

' The text that a printer's file received, from its code page.
Function PrinterFile(name)
    PrinterFile = Db.Command("iconv -f CP857 -t UTF-8 " & name)
End Function

' The text and the number of pages of a PDF in the home folder.
Function PdfText(name)
    PdfText = Db.Command("pdftotext -layout " & name & " -")
End Function

Function PdfPages(name)
    PdfPages = CLng(Db.Command("pdfinfo " & name & " | sed -n 's/^Pages: *//p'"))
End Function

' How many prints the log holds as done.
Function PrintedInLog()
    PrintedInLog = CLng(Db.Row("SELECT COUNT(*) FROM DZNBASIMLOG WHERE HATA IS NULL OR HATA = ''"))
End Function

' The last row of the print log.
Function LastPrint(columns)
    LastPrint = Db.Row("SELECT " & columns & " FROM DZNBASIMLOG WHERE KAYITNO = (SELECT MAX(KAYITNO) FROM DZNBASIMLOG)")
End Function

' The header of each page: rows 1 to 11 of the layout. The seller is the sample company, which has no card but its
' name; the customer has no address, district or tax office.
Sub InvoiceHeader(page)
    Row 1
    PutBold 1, 60, "DEMO"
    PutBold 63, 30, "Satış Faturası"
    Row 2
    Put 1, 60, ""
    Put 63, 30, "Belge No: A00000000000001"
    Row 3
    Put 1, 60, ""
    Put 63, 20, "Tarih: 15.06.2026"
    Row 4
    Put 1, 36, "Vergi Dairesi: "
    Put 38, 24, "Vergi No: "
    Put 63, 10, "Sayfa:   " & page
    Row 6
    Put 1, 15, "M001"
    PutBold 17, 60, "Çınar Gıda Ltd. Şti."
    Row 7
    Put 1, 92, ""
    Row 8
    Put 1, 60, "İstanbul"
    Row 9
    Put 1, 36, "Vergi Dairesi: "
    Put 38, 24, "Vergi No: "
    Row 11
    Put 1, 15, "Stok Kodu"
    Put 17, 40, "Stok Adı"
    Put 58, 10, "Miktar"
    Put 69, 10, "Fiyat"
    Put 80, 13, "Tutar"
End Sub

' The line of n glasses at 2.50 on row r.
Sub InvoiceLine(r, n)
    Row r
    Put 1, 15, "K002"
    Put 17, 40, "Su bardağı"
    Put 58, 10, RightAligned(n & ",00", 10)
    Put 69, 10, RightAligned("2,50", 10)
    Put 80, 13, RightAligned(FormatNumber(n * 2.5, 2), 13)
End Sub

' The amount of the lines so far, under their column.
Sub InvoiceTotal(r, text)
    Row r
    Put 80, 13, RightAligned(text, 13)
End Sub

' The caption stands one place right of the lines' first column.
Sub InvoiceCaption(r)
    Row r
    printedColumn = 0
    Put 1, 30, "- Nakli Yekun -"
End Sub

' What a text printer receives for the invoice of SellGlasses 40 with the standard layout of its kind: two pages.
Function GlassesInvoiceText()
    Dim n
    ' Page 1: 30 lines from row 12, whose amount of 1,162.50 (465 glasses) is carried on rows 43 and 44.
    BeginText
    InvoiceHeader 1
    For n = 1 To 30
        InvoiceLine 11 + n, n
    Next
    InvoiceCaption 43
    InvoiceTotal 44, "1.162,50"
    Row 45
    GlassesInvoiceText = StartOfJob(66) & printed & vbFormFeed

    ' Page 2: the carried amount at the top of the lines, the last 10 lines, their amount of 2,050.00 and the footer, whose
    ' rows 2 to 6 follow it from row 26.
    BeginText
    InvoiceHeader 2
    InvoiceCaption 12
    InvoiceTotal 13, "1.162,50"
    For n = 31 To 40
        InvoiceLine n - 17, n
    Next
    InvoiceTotal 24, "2.050,00"
    Row 26
    Put 59, 34, "Brüt Tutar: " & RightAligned("2.050,00", 22)
    Row 27
    Put 59, 34, "İskonto: " & RightAligned("0,00", 25)
    Row 28
    Put 59, 34, "KDV: " & RightAligned("410,00", 29)
    Row 29
    Put 59, 34, "Genel Toplam: " & RightAligned("2.460,00", 20)
    Row 30
    Put 1, 92, "Yalnız: " & "İKİBİNDÖRTYÜZALTMIŞ TL"
    GlassesInvoiceText = GlassesInvoiceText & printed & PageEnd()
End Function

' What a text printer receives for the voucher of PayRent 1000 with the standard layout of its kind, its lines in
' the order entered, each over two rows with its note under the account's name, the sums of both sides after them and
' the names below; with the note on row 3 of a layout that asks one.
Function RentVoucherText(note)
    BeginText
    Row 1
    Put 1, 60, "DEMO"
    Put 63, 12, "Seri: A"
    Put 81, 12, "No: " & RightAligned("1", 8)
    Row 2
    PutBold 1, 30, "Dekont"
    Put 63, 20, "Tarih: 15.06.2026"
    If note <> "" Then
        Row 3
        Put 1, 20, note
    End If
    Row 6
    Put 1, 15, "Kod"
    Put 17, 60, "Hesap Adı / Açıklama"
    Put 78, 3, "B/A"
    Put 88, 5, "Tutar"
    Row 8
    Put 1, 15, "M002"
    Put 17, 60, "Öztürk Yapı A.Ş."
    Put 78, 1, "A"
    Put 80, 13, RightAligned("1.000,00", 13)
    Row 9
    Put 17, 60, ""
    Row 10
    Put 1, 15, "770-01-001"
    Put 17, 60, "Genel Giderler"
    Put 78, 1, "B"
    Put 80, 13, RightAligned("1.000,00", 13)
    Row 11
    Put 17, 60, "Kira"
    Row 13
    Put 63, 30, "Borç Toplamı: " & RightAligned("1.000,00", 16)
    Row 14
    Put 63, 30, "Alacak Toplamı: " & RightAligned("1.000,00", 14)
    Row 16
    Put 1, 30, "Hazırlayan: Ali"
    Put 32, 30, "Onaylayan: Veli"
    Put 63, 30, "Kontrol Eden: Can"
    RentVoucherText = StartOfJob(66) & printed & PageEnd()
End Function
