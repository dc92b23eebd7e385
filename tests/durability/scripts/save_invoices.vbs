' Saves sales invoices to M001, each of one K001 at 100 and two K002 at 25, and writes each number once it is saved.
' usage: talvoren run save_invoices.vbs COUNT USER PASSWORD; a COUNT of 0 goes on until the process is killed.
count = CLng(WScript.Arguments(0))
Set kernel = CreateObject("TalvorenX.Kernel")
Set company = kernel.yeniSirket(vtMSSQL, "DEMO", "sa", "", WScript.Arguments(1), WScript.Arguments(2), 0)

saved = 0
Do While count = 0 Or saved < count
    Set invoice = kernel.yeniFatura(company, ftSFat)
    ' The number is proposed before the save, and another process may take it meanwhile: it then gives way to the next.
    invoice.KayitliNumaraOtomatikGuncellensin = True
    invoice.Ust.CariKod = "M001"
    ' In the test company's year, whatever the day.
    invoice.Ust.Tarih = #2026-06-15#
    invoice.Ust.KDV_DAHILMI = False
    Set line = invoice.kalemYeni("K001")
    line.STra_GCMIK = 1
    line.STra_BF = 100
    Set line = invoice.kalemYeni("K002")
    line.STra_GCMIK = 2
    line.STra_BF = 25
    invoice.kayitYeni
    WScript.Echo invoice.Ust.FATIRS_NO
    saved = saved + 1
Loop
