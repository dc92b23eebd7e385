' Shows the sales of the year on the map of the provinces, each coloured by the class of its customers' sales, in a
' window that stays until it is closed.
' usage: talvoren run sales_map.vbs USER, under a display (after order_to_invoice.vbs)
' The password is TALVOREN_PASSWORD, or is asked for.
Option Explicit
Dim kernel, company, provinces, sales, map, province
Set kernel = CreateObject("TalvorenX.Kernel")
Set company = kernel.yeniSirket(vtMSSQL, "DEMO", "", "", WScript.Arguments(0), WScript.Password, 0)

' The map takes the values in the order of the plate numbers, from Adana's 1 to Düzce's 81.
provinces = Split("Adana Adıyaman Afyon Ağrı Amasya Ankara Antalya Artvin Aydın Balıkesir Bilecik Bingöl Bitlis " & _
    "Bolu Burdur Bursa Çanakkale Çankırı Çorum Denizli Diyarbakır Edirne Elazığ Erzincan Erzurum Eskişehir " & _
    "Gaziantep Giresun Gümüşhane Hakkari Hatay Isparta İçel İstanbul İzmir Kars Kastamonu Kayseri Kırklareli " & _
    "Kırşehir Kocaeli Konya Kütahya Malatya Manisa KahramanMaraş Mardin Muğla Muş Nevşehir Niğde Ordu Rize " & _
    "Sakarya Samsun Siirt Sinop Sivas Tekirdağ Tokat Trabzon Tunceli Şanlıurfa Uşak Van Yozgat Zonguldak Aksaray " & _
    "Bayburt Karaman Kırıkkale Batman Şırnak Bartın Ardahan Iğdır Yalova Karabük Kilis Osmaniye Düzce")

Set sales = CreateObject("Scripting.Dictionary")
With kernel.yeniKavRS(company)
    .Ac "SELECT C.CARI_IL, SUM(F.GENELTOPLAM) FROM TBLFATUIRS F JOIN TBLCASABIT C ON C.CARI_KOD = F.CARI_KODU " & _
        "WHERE F.FTIRSIP = '1' AND C.CARI_IL IS NOT NULL GROUP BY C.CARI_IL"
    Do Until .EOF
        sales(UCase(.Fields(0).AsString)) = .Fields(1).AsFloat
        .SonrakiK
    Loop
End With

Set map = kernel.yeniTRHarita(company)
map.FormBaslik = "Satışlar, " & Year(Date)
For Each province In provinces
    If sales.Exists(UCase(province)) Then map.SayiEkle province, sales(UCase(province)) Else map.SayiEkle province, 0
Next
map.Goster
