' Times sales invoices saved one after another in one session of the sample company: the first runs each of its
' statements for the first time on the connection, the later ones again.
' usage: talvoren run invoice_times.vbs USER [COUNT]
Option Explicit
Dim kernel, company, invoice, line, count, number, started, first, later
count = 10
If WScript.Arguments.Count > 1 Then count = CInt(WScript.Arguments(1))
Set kernel = CreateObject("TalvorenX.Kernel")
Set company = kernel.yeniSirket(vtMSSQL, "DEMO", "", "", WScript.Arguments(0), WScript.Password, 0)
later = 0
For number = 1 To count
    started = Timer
    Set invoice = kernel.yeniFatura(company, ftSFat)
    invoice.Ust.CariKod = "M001"
    invoice.Ust.KDV_DAHILMI = False
    Set line = invoice.kalemYeni("K001")
    line.STra_GCMIK = 1
    line.STra_BF = 100
    invoice.kayitYeni
    If number = 1 Then first = Timer - started Else later = later + Timer - started
Next
WScript.Echo "first invoice " & FormatNumber(first * 1000, 0) & " ms, later ones " & _
    FormatNumber(later * 1000 / (count - 1), 0) & " ms each"
