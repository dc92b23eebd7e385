' Prints a sales invoice with its kind's layout. On pages, the print is a PDF: the file that the settings name for the
' graphic printer (['Software\Kavrin\5.0\Yazici'] GraphWin in settings.toml), else KAVPRN.PDF in the data folder.
' usage: talvoren run print_invoice.vbs USER INVOICE CUSTOMER
' The password is TALVOREN_PASSWORD, or is asked for.
Option Explicit
Dim kernel, company
Set kernel = CreateObject("TalvorenX.Kernel")
Set company = kernel.yeniSirket(vtMSSQL, "DEMO", "", "", WScript.Arguments(0), WScript.Password, 0)

If kernel.yeniBasim(company).FaturaBasim(ftSFat, WScript.Arguments(1), WScript.Arguments(2)) Then
    WScript.Echo "Printed invoice " & WScript.Arguments(1)
Else
    WScript.Echo "Invoice " & WScript.Arguments(1) & " was not printed"
End If
