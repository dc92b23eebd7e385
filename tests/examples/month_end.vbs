' The month's end in the order that the costing notes give, after the material's purchase was found to cost 3, not 2:
' the stock cost run prices the material's issue again and leaves the product as it was; the cost-accounting run then
' rolls the new cost up into the product's receipt and its sale.
' usage: month_end.vbs USER, with TALVOREN_PASSWORD, in a company with production_month.sql
Option Explicit
Dim kernel, company, run
Set kernel = CreateObject("TalvorenX.Kernel")
Set company = kernel.yeniSirket(vtMSSQL, "DEMO", "sa", "", WScript.Arguments(0), WScript.Password, 0)
kernel.yeniKavRS(company).Calistir "UPDATE STHAR SET STHAR_NF = 3, STHAR_BF = 3 " & _
                                   "WHERE STOK_KODU = 'HAM1' AND STHAR_GCKOD = 'G'"

Set run = kernel.yeniMaliyet(company, mtStokMaliyet)
run.BasTarih = #2026-03-01#
run.BitTarih = #2026-03-31#
run.DonguSayisi = 1
run.ShowMessageAfterExecute = False
run.Calistir
Show "stock cost run"

Set run = kernel.yeniMaliyet(company, mtMaliyetMuhasebesi)
run.YilKodu = 2026
run.AyKodu = 3
run.GenelSafhaSayisi = 1
run.HazirlikYapilacak = True
run.Calistir
Show "cost-accounting run"

' Each issue and receipt of the month with its unit cost.
Sub Show(title)
    With kernel.yeniKavRS(company)
        .Ac "SELECT STOK_KODU, STHAR_GCKOD, STHAR_GCMIK, STHAR_NF, STHAR_IAF FROM STHAR " & _
            "WHERE STOK_KODU IN ('HAM1', 'MAMUL') ORDER BY INCKEYNO"
        Do Until .EOF
            WScript.Echo title & ": " & .Fields(0).AsString & " " & .Fields(1).AsString & " " & .Fields(2).AsFloat & _
                         " " & .Fields(3).AsFloat & " " & .Fields(4).AsFloat
            .SonrakiK
        Loop
    End With
End Sub
