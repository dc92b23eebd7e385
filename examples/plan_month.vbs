' Plans the trays of make_product.vbs: a master plan, and the requirements run over it, which says what to make and
' what to buy, and when, from the recipe, the lead times, the lots and the stock.
' usage: talvoren run plan_month.vbs USER (after make_product.vbs)
' The password is TALVOREN_PASSWORD, or is asked for.
Option Explicit
Dim kernel, company, mrp, fromOrders
Const product = "M201"

Set kernel = CreateObject("TalvorenX.Kernel")
Set company = kernel.yeniSirket(vtMSSQL, "DEMO", "", "", WScript.Arguments(0), WScript.Password, 0)

' How each item is had: the tray is made in 2 days; beech comes from S001 in 5 days in lots of 25 kg, varnish in
' 3 days, 5 litres at least.
Plan product, "E", 2, "", 0, 0
Plan "H201", "H", 5, "S001", 25, 0
Plan "H202", "H", 3, "S001", 0, 5

' The master plan: 60 trays in three weeks, which a sales order asks for. GereksinimPlanlamaOlustur builds the plan
' from the open lines of sales orders (or from every product to be planned) of the products that have their planning
' data: a row of ESNSTMAS that says it is made here and is no component, and one of CARISTOK in force, with its
' minimum stock and its lead time. The stock card keeps them; here they are written once, as the card would.
Set mrp = kernel.yeniMrp(company)
With kernel.yeniKavRS(company)
    .Ac "SELECT COUNT(*) FROM CARISTOK WHERE STOK_KODU = '" & product & "'"
    If .Fields(0).AsInteger = 0 Then
        .Calistir "INSERT INTO ESNSTMAS (STOKKODU, MAMULMU, BILESENMI) VALUES ('" & product & "', 'E', 'H')"
        .Calistir "INSERT INTO CARISTOK (STOK_KODU, BASTAR, ASGARI_STOK, TEDARIK_SURESI) VALUES ('" & product & _
                  "', '" & IsoDate(Date) & "', 0, 2)"
        Order product, 60, Date + 21
    End If
End With
Set fromOrders = CreateObject("TalvorenX.MrpGereksinimPlanOlusturPrm")
fromOrders.UrunTipi = mutSiparisBakiye
fromOrders.PlanlamaTipi = mptGunluk
fromOrders.BaslangicTarihi = Date
fromOrders.BitisTarihi = Date + 60
fromOrders.BazTarihi = Date
fromOrders.Siparis = msHepsi
mrp.GereksinimPlanlamaOlustur fromOrders
With kernel.yeniKavRS(company)
    .Ac "SELECT TARIH, MIKTAR FROM MRPPLAN WHERE MAMUL_KODU = '" & product & "'"
    Do Until .EOF
        WScript.Echo "Master plan: " & .Fields(1).AsFloat & " trays on " & _
                     FormatDateTime(.Fields(0).AsDateTime, vbShortDate)
        .SonrakiK
    Loop
End With
WScript.Echo

mrp.BASTAR = Date
mrp.BITTAR = Date + 60
mrp.MamKont = True
mrp.BakKont = True
mrp.MGPCalistir

WScript.Echo Pad("Planned order", 16) & Pad("Item", 8) & Pad("From", 8) & Cell("Quantity") & Cell("Place on") & _
             Cell("Needed on")
With kernel.yeniKavRS(company)
    .Ac "SELECT SIP_ISEMRI, STOK_KODU, SATICI_KODU, SIPMIK, HABERTAR, SIPTAR FROM MRPSIP ORDER BY HABERTAR, STOK_KODU"
    Do Until .EOF
        WScript.Echo Pad(Kind(.Fields(0).AsString), 16) & Pad(.Fields(1).AsString, 8) & Pad(.Fields(2).AsString, 8) & _
                     Cell(FormatNumber(.Fields(3).AsFloat, 2)) & Cell(FormatDateTime(.Fields(4).AsDateTime, vbShortDate)) & _
                     Cell(FormatDateTime(.Fields(5).AsDateTime, vbShortDate))
        .SonrakiK
    Loop
End With

Sub Plan(item, made, leadDays, supplier, lot, least)
    With kernel.yeniStok(company)
        .kayitOku otAc, "STOK_KODU = '" & item & "'"
        .kayitOku otIlk
        .TemelBilgi.Mamulmu = made
        If made = "E" Then .TemelBilgi.PLANLANACAK = "E"
        .TemelBilgi.Temin_Suresi = leadDays
        .TemelBilgi.Satici_Kodu = supplier
        .TemelBilgi.Lot_Size = lot
        If lot > 0 Then .TemelBilgi.Sip_Politikasi = "S"
        .TemelBilgi.Min_Sip_Miktar = least
        .kayitDuzelt
    End With
End Sub

' A sales order of M001 for the quantity, to be delivered on the day.
Sub Order(item, quantity, day)
    Dim order
    Set order = kernel.yeniFatura(company, ftSSip)
    order.Ust.CariKod = "M001"
    order.Ust.KDV_DAHILMI = False
    order.Ust.SIPARIS_TEST = day
    order.kalemYeni(item).STra_GCMIK = quantity
    order.kayitYeni
End Sub

Function IsoDate(value)
    IsoDate = Year(value) & "-" & Right("0" & Month(value), 2) & "-" & Right("0" & Day(value), 2)
End Function

Function Kind(code)
    If code = "I" Then Kind = "work order" Else Kind = "purchase order"
End Function

Function Pad(text, width)
    Pad = Left(text & Space(width), width)
End Function

Function Cell(value)
    Cell = Right(Space(12) & value, 12)
End Function
