' Saves a sales invoice in the sample company.
' usage: talvoren run save_invoice.vbs USER, in a company of `talvoren init --sample`
' The password is TALVOREN_PASSWORD, or is asked for.
Option Explicit
Dim user, password, kernel, company, invoice, line
user = WScript.Arguments(0)
password = WScript.Password

Set kernel = CreateObject("TalvorenX.Kernel")
Set company = kernel.yeniSirket(vtMSSQL, "DEMO", "", "", user, password, 0)

Set invoice = kernel.yeniFatura(company, ftSFat)
invoice.Ust.CariKod = "M001"
invoice.Ust.KDV_DAHILMI = False
Set line = invoice.kalemYeni("K001")
line.STra_GCMIK = 2
line.STra_BF = 100
invoice.kayitYeni
WScript.Echo invoice.Ust.FATIRS_NO, invoice.Ust.GENELTOPLAM
