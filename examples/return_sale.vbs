' Takes back goods that a customer returns: a purchase invoice of the type return (ft_Iade) from the customer. Each
' line has the price of the sale, which the customer is credited, and the cost at which the goods come back into
' stock, STra_IAF, which a return must have: without it the save refuses with "İade kaleminin maliyeti sıfır olamaz."
' usage: talvoren run return_sale.vbs USER [COST], in a company of `talvoren init --sample` (after save_invoice.vbs);
' COST is the unit cost of the kettle that comes back, 60 (its purchase price) by default.
' The password is TALVOREN_PASSWORD, or is asked for.
Option Explicit
Dim kernel, company, goodsBack, line, cost
cost = 60
If WScript.Arguments.Count > 1 Then cost = CDbl(WScript.Arguments(1))
Set kernel = CreateObject("TalvorenX.Kernel")
Set company = kernel.yeniSirket(vtMSSQL, "DEMO", "", "", WScript.Arguments(0), WScript.Password, 0)

' One of the two kettles of the sale at 100.
Set goodsBack = kernel.yeniFatura(company, ftAFat)
goodsBack.Ust.CariKod = "M001"
goodsBack.Ust.TIPI = ft_Iade
goodsBack.Ust.KDV_DAHILMI = False
goodsBack.Ust.Aciklama = "Returned by the customer"
Set line = goodsBack.kalemYeni("K001")
line.STra_GCMIK = 1
line.STra_BF = 100
line.STra_IAF = cost
goodsBack.kayitYeni
WScript.Echo "Return " & goodsBack.Ust.FATIRS_NO & ", " & FormatNumber(goodsBack.Ust.GENELTOPLAM, 2) & _
             " credited to M001"

With kernel.yeniKavRS(company)
    .Ac "SELECT STHAR_GCKOD, STHAR_GCMIK, STHAR_IAF FROM TBLSTHAR WHERE STHAR_FTIRSIP = '2' AND FISNO = '" & _
        goodsBack.Ust.FATIRS_NO & "'"
    WScript.Echo "Stock   K001 " & .Fields(0).AsString & " " & .Fields(1).AsFloat & " at a cost of " & _
                 FormatNumber(.Fields(2).AsFloat, 2)
    .Ac "SELECT HES_KOD, BA, TUTAR FROM MUHFIS WHERE ENTEGREFKEY = '012" & goodsBack.Ust.FATIRS_NO & "M001' " & _
        "ORDER BY BA, HES_KOD"
    Do Until .EOF
        WScript.Echo "Ledger  " & .Fields(0).AsString & " " & Side(.Fields(1).AsString) & " " & _
                     FormatNumber(.Fields(2).AsFloat, 2)
        .SonrakiK
    Loop
End With

Function Side(ba)
    If ba = "1" Then Side = "debit" Else Side = "credit"
End Function
