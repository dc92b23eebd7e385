' Costs the month's stock: the weighted average of what came in, written into the month's sales and other issues and
' into each item's card, all or none.
' usage: talvoren run cost_month.vbs USER (after order_to_invoice.vbs and make_product.vbs)
' The password is TALVOREN_PASSWORD, or is asked for.
Option Explicit
Dim kernel, company, run
Set kernel = CreateObject("TalvorenX.Kernel")
Set company = kernel.yeniSirket(vtMSSQL, "DEMO", "", "", WScript.Arguments(0), WScript.Password, 0)

Set run = kernel.yeniMaliyet(company, mtStokMaliyet)
run.BasTarih = DateSerial(Year(Date), Month(Date), 1)
run.BitTarih = Date
run.DonguSayisi = 1
run.ShowMessageAfterExecute = False
run.Calistir
WScript.Echo "Costs from " & FormatDateTime(run.BasTarih, vbShortDate) & " to " & FormatDateTime(run.BitTarih, vbShortDate)

WScript.Echo Pad("Item", 8) & Pad("", 28) & Cell("In") & Cell("Out") & Cell("Unit cost")
With kernel.yeniKavRS(company)
    .Ac "SELECT S.STOK_KODU, S.STOK_ADI, SUM(CASE WHEN H.STHAR_GCKOD = 'G' THEN H.STHAR_GCMIK ELSE 0 END), " & _
        "SUM(CASE WHEN H.STHAR_GCKOD = 'C' THEN H.STHAR_GCMIK ELSE 0 END), E.BIRIM_MALIYET " & _
        "FROM TBLSTSABIT S JOIN TBLSTSABITEK E ON E.STOK_KODU = S.STOK_KODU " & _
        "JOIN TBLSTHAR H ON H.STOK_KODU = S.STOK_KODU GROUP BY S.STOK_KODU, S.STOK_ADI, E.BIRIM_MALIYET " & _
        "ORDER BY S.STOK_KODU"
    Do Until .EOF
        WScript.Echo Pad(.Fields(0).AsString, 8) & Pad(.Fields(1).AsString, 28) & _
                     Cell(FormatNumber(.Fields(2).AsFloat, 2)) & Cell(FormatNumber(.Fields(3).AsFloat, 2)) & _
                     Cell(FormatNumber(.Fields(4).AsFloat, 2))
        .SonrakiK
    Loop
End With

Function Pad(text, width)
    Pad = Left(text & Space(width), width)
End Function

Function Cell(value)
    Cell = Right(Space(12) & value, 12)
End Function
