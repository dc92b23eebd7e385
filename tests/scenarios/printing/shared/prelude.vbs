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

' The last row of the print log.
Function LastPrint(columns)
    LastPrint = Db.Row("SELECT " & columns & " FROM DZNBASIMLOG WHERE KAYITNO = (SELECT MAX(KAYITNO) FROM DZNBASIMLOG)")
End Function
