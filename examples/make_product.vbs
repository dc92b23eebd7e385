' Makes a product in the sample company: its bill of materials, the purchase of what it takes, and a production run
' that consumes the materials and brings the product into stock.
' usage: talvoren run make_product.vbs USER, in a company of `talvoren init --sample`
' The password is TALVOREN_PASSWORD, or is asked for.
Option Explicit
Dim kernel, company, recipe, purchase, run
Const product = "M201"

Set kernel = CreateObject("TalvorenX.Kernel")
Set company = kernel.yeniSirket(vtMSSQL, "DEMO", "", "", WScript.Arguments(0), WScript.Password, 0)

' Production prices its materials at their cards' purchase price, unless its parameters choose another kind of cost.
AddItem product, "Kayın tepsi", "AD", 0
AddItem "H201", "Kayın kereste", "KG", 40
AddItem "H202", "Vernik", "LT", 120

' A tray takes 1.5 kg of beech, of which a tenth is lost in the cutting, and a tenth of a litre of varnish.
Set recipe = kernel.yeniReceteAna(company)
recipe.PrmMamulKodu = product
recipe.hazirlaReceteListe
If recipe.ReceteSayisi = 0 Then
    AddComponent recipe, "H201", "10", 1.5, 0.1
    AddComponent recipe, "H202", "20", 0.1, 0
    recipe.kayitYeni
End If

Set purchase = kernel.yeniFatura(company, ftAFat)
purchase.Ust.FATIRS_NO = purchase.YeniNumara("A")
purchase.Ust.CariKod = "S001"
purchase.Ust.KDV_DAHILMI = False
Buy purchase, "H201", 50, 40
Buy purchase, "H202", 5, 120
purchase.kayitYeni
WScript.Echo "Purchase        " & purchase.Ust.FATIRS_NO

Set run = kernel.yeniUretim(company)
run.UretSon_FisNo = run.SonFisNumarasi("U")
run.UretSon_Tarih = purchase.Ust.Tarih
run.UretSon_Mamul = product
run.UretSon_Miktar = 20
run.SonKayitNoAl = True
run.kayitYeni
run.kayitUretimSonu usdAktif, False, False
WScript.Echo "Production slip " & run.UretSon_FisNo & vbLf

PrintSlip run.UretSon_FisNo

' The cards of an earlier run are kept. kayitOku finds a card by its extra values too, so each has them.
Sub AddItem(code, name, unit, purchasePrice)
    With kernel.yeniStok(company)
        If .kayitOku(otAc, "STOK_KODU = '" & code & "'") Then Exit Sub
        .TemelBilgi.Stok_Kodu = code
        .TemelBilgi.Stok_Adi = name
        .TemelBilgi.Olcu_Br1 = unit
        .TemelBilgi.KDV_Orani = 20
        .TemelBilgi.Alis_Kdv_Kodu = 20
        .TemelBilgi.Alis_Fiat1 = purchasePrice
        .TemelBilgi.Muh_DetayKodu = 1
        .EkBilgi.Stok_Kodu = code
        .kayitYeni
    End With
End Sub

Sub AddComponent(bom, item, operation, quantity, scrap)
    With bom.YeniRecete(item)
        .Opr_Bil = "B"
        .OpNo = operation
        .Miktar = quantity
        .FireMik = scrap
    End With
End Sub

Sub Buy(document, item, quantity, price)
    With document.kalemYeni(item)
        .STra_GCMIK = quantity
        .STra_BF = price
    End With
End Sub

' What the slip took out and brought in, at the prices of the production run.
Sub PrintSlip(slip)
    WScript.Echo Pad("Item", 8) & Pad("", 6) & Cell("Quantity") & Cell("Price")
    With kernel.yeniKavRS(company)
        .Ac "SELECT STOK_KODU, STHAR_GCKOD, STHAR_GCMIK, STHAR_NF FROM STHAR WHERE STHAR_HTUR = 'C'" & _
            " AND FISNO = '" & slip & "' ORDER BY INCKEYNO"
        Do Until .EOF
            WScript.Echo Pad(.Fields(0).AsString, 8) & Pad(Direction(.Fields(1).AsString), 6) & _
                         Cell(FormatNumber(.Fields(2).AsFloat, 2)) & Cell(FormatNumber(.Fields(3).AsFloat, 2))
            .SonrakiK
        Loop
    End With
End Sub

Function Direction(code)
    If code = "G" Then Direction = "in" Else Direction = "out"
End Function

Function Pad(text, width)
    Pad = Left(text & Space(width), width)
End Function

Function Cell(value)
    Cell = Right(Space(12) & value, 12)
End Function
