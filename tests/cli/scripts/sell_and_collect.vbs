' Sells two of an item on account, collects the invoice in cash box 00, and prints the ledger's balances.
' usage: sell_and_collect.vbs USER COMPANY CUSTOMER ITEM [new], with TALVOREN_PASSWORD; "new" makes the customer and the item
' first.
Set kernel = CreateObject("TalvorenX.Kernel")
Set company = kernel.yeniSirket(vtMSSQL, WScript.Arguments(1), "sa", "", WScript.Arguments(0), WScript.Password, 0)
customer = WScript.Arguments(2)
item = WScript.Arguments(3)

If WScript.Arguments.Count > 4 Then
    With kernel.yeniCari(company)
        .TemelBilgi.CARI_KOD = customer
        .TemelBilgi.CARI_ISIM = "Defne Kafe"
        .TemelBilgi.CARI_TIP = "A"
        .TemelBilgi.M_KOD = "120-01-001"
        .kayitYeni
    End With
    With kernel.yeniStok(company)
        .TemelBilgi.Stok_Kodu = item
        .TemelBilgi.Stok_Adi = "Bakır cezve"
        .TemelBilgi.Olcu_Br1 = "AD"
        .TemelBilgi.KDV_Orani = 20
        .TemelBilgi.Muh_DetayKodu = 1
        .kayitYeni
    End With
End If

Set invoice = kernel.yeniFatura(company, ftSFat)
invoice.Ust.CariKod = customer
invoice.Ust.KDV_DAHILMI = False
Set line = invoice.kalemYeni(item)
line.STra_GCMIK = 2
line.STra_BF = 100
invoice.kayitYeni
WScript.Echo invoice.Ust.FATIRS_NO, invoice.Ust.GENELTOPLAM

With kernel.yeniKasa(company)
    .KsMas_Kod = "00"
    .Tarih = invoice.Ust.Tarih
    .Fisno = invoice.Ust.FATIRS_NO
    .Tip = "C"
    .IO = "G"
    .Kod = customer
    .Tutar = invoice.Ust.GENELTOPLAM
    .KasaIslem tkCariOdeme
    WScript.Echo "cash box", .KsMas_Kod, .KasaSonBakiye.Giris
End With

With kernel.yeniKavRS(company)
    .Ac "SELECT HES_KOD, SUM(IIF(BA = '1', TUTAR, -TUTAR)) FROM MUHFIS GROUP BY HES_KOD ORDER BY HES_KOD"
    Do Until .EOF
        WScript.Echo .Fields(0).AsString, .Fields(1).AsFloat
        .SonrakiK
    Loop
End With
