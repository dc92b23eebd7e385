' From an order to its paid invoice in the sample company, and what that leaves in the books.
' usage: talvoren run order_to_invoice.vbs USER, in a company of `talvoren init --sample`
' The password is TALVOREN_PASSWORD, or is asked for.
Option Explicit
Dim kernel, company, purchase, order, note, invoice
Const customer = "M100"

Set kernel = CreateObject("TalvorenX.Kernel")
Set company = kernel.yeniSirket(vtMSSQL, "DEMO", "", "", WScript.Arguments(0), WScript.Password, 0)

AddCustomer customer, "Defne Kafe Ltd. Şti."
AddItem "K101", "Bakır cezve", 20, 150
AddItem "K102", "Türk kahvesi, 1 kg", 1, 400

Set purchase = NewDocument(ftAFat, "A", "S001")
AddLine(purchase, "K101", 50).STra_BF = 90
AddLine(purchase, "K102", 40).STra_BF = 280
purchase.kayitYeni
WScript.Echo "Purchase      " & purchase.Ust.FATIRS_NO

Set order = NewDocument(ftSSip, "S", customer)
AddLine order, "K101", 12
AddLine(order, "K102", 10).STra_SatIsk = 5
order.kayitYeni
WScript.Echo "Order         " & order.Ust.FATIRS_NO

Set note = NewDocument(ftSIrs, "I", customer)
Stored(order).Siparis2IrsFat note
WScript.Echo "Dispatch note " & note.Ust.FATIRS_NO

Set invoice = NewDocument(ftSFat, "F", customer)
Stored(note).Irsaliye2Fatura invoice
WScript.Echo "Invoice       " & invoice.Ust.FATIRS_NO

PrintInvoice Stored(invoice)
PrintStock Array("K101", "K102")
PrintVoucher invoice

TakeCash Stored(invoice)
PrintStatement

' The cards of an earlier run are kept. kayitOku finds a card by its extra values too, so each has them.
Sub AddCustomer(code, name)
    With kernel.yeniCari(company)
        If .kayitOku(otAc, "CARI_KOD = '" & code & "'") Then Exit Sub
        .TemelBilgi.CARI_KOD = code
        .TemelBilgi.CARI_ISIM = name
        .TemelBilgi.CARI_TIP = "A"
        .TemelBilgi.CARI_IL = "İzmir"
        .TemelBilgi.M_KOD = "120-01-001"
        .TemelBilgi.VADE_GUNU = 30
        .EkBilgi.CARI_KOD = code
        .kayitYeni
    End With
End Sub

Sub AddItem(code, name, vatRate, price)
    With kernel.yeniStok(company)
        If .kayitOku(otAc, "STOK_KODU = '" & code & "'") Then Exit Sub
        .TemelBilgi.Stok_Kodu = code
        .TemelBilgi.Stok_Adi = name
        .TemelBilgi.Olcu_Br1 = "AD"
        .TemelBilgi.KDV_Orani = vatRate
        .TemelBilgi.Alis_Kdv_Kodu = vatRate
        .TemelBilgi.Satis_Fiat1 = price
        .TemelBilgi.Muh_DetayKodu = 1
        .EkBilgi.Stok_Kodu = code
        .kayitYeni
    End With
End Sub

Function NewDocument(kind, series, account)
    Dim document
    Set document = kernel.yeniFatura(company, kind)
    document.Ust.FATIRS_NO = document.YeniNumara(series)
    document.Ust.CariKod = account
    document.Ust.KDV_DAHILMI = False
    Set NewDocument = document
End Function

' At the price of the item's card.
Function AddLine(document, item, quantity)
    Dim line
    Set line = document.kalemYeni(item)
    line.STra_GCMIK = quantity
    Set AddLine = line
End Function

Function Stored(document)
    Dim copy
    Set copy = kernel.yeniFatura(company, document.FaturaTip)
    copy.OkuUst document.Ust.FATIRS_NO, document.Ust.CariKod
    copy.OkuKalem
    Set Stored = copy
End Function

Sub TakeCash(document)
    With kernel.yeniKasa(company)
        .KsMas_Kod = "00"
        .Tarih = document.Ust.Tarih
        .Fisno = document.Ust.FATIRS_NO
        .Tip = "C"
        .IO = "G"
        .Kod = customer
        .Tutar = document.Ust.GENELTOPLAM
        .Aciklama = "Fatura tahsilatı"
        .KasaIslem tkCariOdeme
        WScript.Echo vbLf & "Paid " & Money(.Tutar) & " into cash box " & .KsMas_Kod & ", which has taken " & _
                     Money(.KasaSonBakiye.Giris) & " in all"
    End With
End Sub

Sub PrintInvoice(document)
    Dim index
    PrintHeading "Invoice " & document.Ust.FATIRS_NO, "Item", "", "Quantity", "Price", "Amount"
    For index = 0 To document.KalemAdedi - 1
        With document.Kalem(index)
            PrintRow .StokKodu, .MALADI, .STra_GCMIK, Money(.STra_BF), Money(.STra_GCMIK * .STra_BF)
        End With
    Next
    PrintRow "", "Discounts", "", "", Money(-document.Ust.SAT_ISKT)
    PrintRow "", "VAT", "", "", Money(document.Ust.KDV)
    PrintRow "", "Total", "", "", Money(document.Ust.GENELTOPLAM)
End Sub

Sub PrintStock(items)
    Dim item
    PrintHeading "Stock", "Item", "", "In", "Out", "Balance"
    For Each item In items
        With kernel.yeniStokBakiye(company, item, 0, "")
            PrintRow item, "", .Top_Giris_Mik, .Top_Cikis_Mik, .Top_Giris_Mik - .Top_Cikis_Mik
        End With
    Next
End Sub

Sub PrintStatement()
    PrintEntries "Statement of " & customer, "Due", _
        "SELECT VADE_TARIHI, ACIKLAMA, BORC, ALACAK FROM CAHAR WHERE CARI_KOD = '" & customer & "' ORDER BY INC_KEY_NUMBER"
End Sub

' A document's ledger lines carry its key: the module, the kind's code, the number and the account.
Sub PrintVoucher(document)
    PrintEntries "Ledger voucher", "Account", _
        "SELECT HES_KOD, HS_ADI, IIF(BA = '1', TUTAR, 0), IIF(BA = '2', TUTAR, 0)" & _
        " FROM MUHFIS JOIN MUPLAN ON HESAP_KODU = HES_KOD" & _
        " WHERE ENTEGREFKEY = '011" & document.Ust.FATIRS_NO & customer & "' ORDER BY BA, HES_KOD"
End Sub

' The statement gives two texts, a debit and a credit.
Sub PrintEntries(title, firstColumn, statement)
    Dim debit, credit
    PrintHeading title, firstColumn, "", "Debit", "Credit", "Balance"
    With kernel.yeniKavRS(company)
        .Ac statement
        Do Until .EOF
            debit = debit + .Fields(2).AsFloat
            credit = credit + .Fields(3).AsFloat
            PrintRow .Fields(0).AsString, .Fields(1).AsString, Money(.Fields(2).AsFloat), Money(.Fields(3).AsFloat), ""
            .SonrakiK
        Loop
    End With
    PrintRow "", "Total", Money(debit), Money(credit), Money(debit - credit)
End Sub

Sub PrintHeading(title, a, b, c, d, e)
    WScript.Echo vbLf & title
    PrintRow a, b, c, d, e
    WScript.Echo String(80, "-")
End Sub

Sub PrintRow(a, b, c, d, e)
    WScript.Echo RTrim(Left(a & Space(12), 12) & Left(b & Space(32), 32) & Cell(c) & Cell(d) & Cell(e))
End Sub

Function Cell(value)
    Cell = Right(Space(12) & value, 12)
End Function

Function Money(amount)
    Money = FormatNumber(amount, 2)
End Function
