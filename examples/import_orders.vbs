' Saves each order of a CSV file as a sales invoice in the sample company, and goes on past one that fails.
' usage: talvoren run import_orders.vbs [/file:ORDERS.csv] USER, with the password in TALVOREN_PASSWORD or typed
' The file has a heading, then a line for each item: order;customer;item;quantity;price. It is orders.csv beside the
' script unless /file names another.
Option Explicit
Const ForReading = 1
Dim fso, kernel, company, orders, number, saved, total

Set fso = CreateObject("Scripting.FileSystemObject")
Set kernel = CreateObject("TalvorenX.Kernel")
With WScript.Arguments
    Set company = kernel.yeniSirket(vtMSSQL, "DEMO", "", "", .Unnamed(0), WScript.Password, 0)
    If .Named.Exists("file") Then
        Set orders = OrdersIn(.Named("file"))
    Else
        Set orders = OrdersIn(fso.BuildPath(fso.GetParentFolderName(WScript.ScriptFullName), "orders.csv"))
    End If
End With

saved = 0: total = 0
For Each number In orders
    SaveAsInvoice number, orders(number)
Next
WScript.Echo saved & " of " & orders.Count & " orders saved, " & FormatNumber(total, 2) & " in all"
If saved < orders.Count Then WScript.Quit 1

' The lines of each order under its number, in the order of the file.
Function OrdersIn(path)
    Dim stream, fields, found
    Set found = CreateObject("Scripting.Dictionary")
    Set stream = fso.OpenTextFile(path, ForReading)
    stream.SkipLine
    Do Until stream.AtEndOfStream
        fields = Split(stream.ReadLine, ";")
        If UBound(fields) = 4 Then
            If Not found.Exists(fields(0)) Then Set found(fields(0)) = CreateObject("Scripting.Dictionary")
            found(fields(0)).Add found(fields(0)).Count, fields
        End If
    Loop
    stream.Close
    Set OrdersIn = found
End Function

' Each invoice is saved whole or not at all; the first error of an order stops it alone.
Sub SaveAsInvoice(number, lines)
    Dim invoice
    On Error Resume Next
    Set invoice = InvoiceOf(number, lines)
    If Err.Number = 0 Then invoice.kayitYeni
    If Err.Number <> 0 Then
        WScript.StdErr.WriteLine number & " was not saved: " & Err.Description
        Exit Sub
    End If
    WScript.Echo number & " invoice " & invoice.Ust.FATIRS_NO & " " & FormatNumber(invoice.Ust.GENELTOPLAM, 2)
    saved = saved + 1
    total = total + invoice.Ust.GENELTOPLAM
End Sub

Function InvoiceOf(number, lines)
    Dim fields, line
    Set InvoiceOf = kernel.yeniFatura(company, ftSFat)
    InvoiceOf.Ust.KDV_DAHILMI = False
    InvoiceOf.Ust.Aciklama = "Order " & number
    For Each fields In lines.Items
        InvoiceOf.Ust.CariKod = fields(1)
        Set line = InvoiceOf.kalemYeni(fields(2))
        line.STra_GCMIK = CDbl(fields(3))
        line.STra_BF = CDbl(fields(4))
    Next
End Function
