Db.Run "UPDATE TBLSFATUPRM SET C_YEDEK3 = 'E', SATISTAEK = 'E'"
Set f = NewDocument(ftSFat, "M001", 1)
Set header = f.Ust
Set line = AddLine(f, "K001", 2, 100)
Set details = line.EkBilgiler

Sub ClearError()
    On Error Resume Next
    k.SonKavrinHata.HataVer 0, "", "", False
End Sub

' A value that is refused leaves its member as it was, and its code in the error object.
For Each row In Array( _
        Array("header.ODEMEGUNU", "40000", "Range check error", 204), Array("header.TIPI", "9", "Range check error", 204), _
        Array("header.EXPORTTYPE", "20", "Range check error", 204), _
        Array("header.AMBHARTUR", "5", "Range check error", 204), _
        Array("header.CikisYeri", "-1", "Range check error", 204), Array("header.Tarih", """yarın""", 13, 203), _
        Array("header.Tarih", "1E300", 6, 204), Array("header.GEN_ISK1T", "Nothing", "Object required", 203), _
        Array("line.STra_GCMIK", """iki""", 13, 203), Array("line.STra_BF", "Null", 94, 203), _
        Array("line.DEPO_KODU", "40000", "Range check error", 204), Array("line.Olcubr", "256", "Range check error", 204), _
        Array("line.Vadetar", "#2200-01-01#", "Range check error", 204), _
        Array("line.Sira", "40000", "(40000)  geçersizdir.", 203), _
        Array("line.YapKod", """Y1""", "Esnek yapılandırma aktif", 700), _
        Array("details.TabloTipi", "40000", "Range check error", 204))
    before = Eval(row(0))
    ClearError
    Assert.Fails row(0) & " = " & row(1), row(2)
    Assert.Equal Array(row(0), Eval(row(0)), k.SonKavrinHata.Kod), Array(row(0), before, row(3))
Next
Refused "line.SatirBaziAcik(11) = ""x""", 203, "Index değeri 1-10"
Assert.Fails "x = line.BRCevrim(5)", "Range check error"

' What is put, and what is then read.
For Each row In Array( _
        Array("header.Aciklama", String(30, "ğ"), String(20, "ğ")), Array("header.EKACK16", "Şişli'de", "Şişli'de"), _
        Array("header.Tarih", #2026-03-01 15:00#, #2026-03-01#), Array("header.TIPI", ft_YurtIci, ft_Acik), _
        Array("header.KOD1", "Şu", "Ş"), Array("header.KOD1", "  ", "Ş"), Array("header.CikisYeri", cyMalGrp, cyMalGrp), _
        Array("line.SatirBaziAcik(10)", String(40, "ü"), String(35, "ü")), Array("line.Isk_Flag", 257, fkitTutar), _
        Array("details.Sthar_GTip", String(25, "7"), String(20, "7")), Array("f.Siralama", "AB", ""))
    Execute row(0) & " = row(1)"
    Assert.Equal Eval(row(0)), row(2)
Next
line.STra_ODEGUN = 30
Assert.Equal line.Vadetar, #2026-03-31#
line.Vadetar = #2026-03-11 15:00#
Assert.Equal line.STra_ODEGUN, 10

' A numbered column keeps the member that clients know it by.
header.FiiliTarih = #2026-03-05#
line.ReferansKodu = "R1"
line.S_Yedek2 = "X2"
line.Stra_FiiliTar = #2026-03-04#
header.TIPI = ft_Acik
f.kayitYeni
Assert.Equal Db.Row("SELECT S_YEDEK1, S_YEDEK2, DAY(D_YEDEK10) FROM TBLSTHAR"), "R1|X2|4"
Assert.Equal Db.Row("SELECT DAY(D_YEDEK10) FROM TBLFATUIRS"), "5"
With Loaded(ftSFat, "M001", 1)
    Assert.Equal Array(.Ust.EKACK16, .Kalem(0).SatirBaziAcik(10), .Parametreler.SatisEkSorgu), _
                 Array("Şişli'de", String(35, "ü"), True)
    Assert.Equal Array(.Ust.FiiliTarih, .Ust.EXFIILITARIH, .Kalem(0).ReferansKodu, .Kalem(0).S_Yedek2, _
                       .Kalem(0).D_YEDEK10), Array(#2026-03-05#, #2026-03-05#, "R1", "X2", #2026-03-04#)
End With

' So does a quantity that the totals cannot hold.
Set big = NewDocument(ftSFat, "M001", 3)
AddLine big, "K001", 1E308, 100
Refused "big.kayitYeni", 204, "Range check error"

' A view keeps its invoice, but not its line.
Set f = NewDocument(ftSFat, "M001", 2)
Set line = AddLine(f, "K001", 1, 100)
Set details = line.EkBilgiler
Set kept = AddLine(f, "K002", 7, 25)
f.kalemSil 0
Assert.Fails "f.Kalem(1)", "List index out of bounds (1)"
Set f = Nothing
Assert.Equal kept.STra_GCMIK, 7
Refused "line.STra_GCMIK = 1", 401, "artık belgede değil"
Refused "x = details.BrutKG", 401, "artık belgede değil"
Assert.Fails "x = CreateObject(""TalvorenX.FatUst"").CariKod", "Fatura objesi yaratılmamış."
Assert.Fails "CreateObject(""TalvorenX.FatKalem"").Sira = 1", "Fatura objesi yaratılmamış."

' A line without notes or details stores the rows of empty ones, and loads none back; a note through the lines as
' last totalled stays with them.
Set f = NewDocument(ftSFat, "M001", 4)
f.Ust.TIPI = ft_Ihracat
AddLine(f, "K001", 1, 10).SatirBaziAcik(2) = "not"
Set plain = AddLine(f, "K002", 1, 10)
Assert.Equal Array(plain.SatirBaziAcik(2), plain.EkBilgiler.DIIBNO, plain.EkBilgiler.BrutKG), Array("", "", 0)
f.kayitYeni
f.YedekKalem(1).SatirBaziAcik(3) = "kopya"
Assert.Equal Array(f.YedekKalem(1).SatirBaziAcik(3), f.Kalem(1).SatirBaziAcik(3)), Array("kopya", "")
f.Kalem(0).SatirBaziAcik(2) = "yeni"
Assert.Equal Array(f.Kalem(0).SatirBaziAcik(2), f.YedekKalem(0).SatirBaziAcik(2)), Array("yeni", "not")
notes = "SELECT H.STOK_KODU, ISNULL(N.ACIKLAMA1, '-'), ISNULL(N.ACIKLAMA2, '-'), ISNULL(D.DIIBNO, '-'), D.BRUTKG " & _
        "FROM TBLSTHAR H JOIN TBLSSATIRAC N ON N.INCKEYNO = H.INCKEYNO " & _
        "JOIN TBLKALEMDETAY D ON D.REFINCKEYNO = H.INCKEYNO WHERE H.FISNO = '" & No(4) & "' ORDER BY H.STOK_KODU"
Assert.Equal Db.Rows(notes), "K001|-|not|-|0; K002|-|-|-|0"
With Loaded(ftSFat, "M001", 4)
    Assert.Equal Array(.Kalem(0).SatirBaziAcik(2), .Kalem(1).SatirBaziAcik(2), .Kalem(1).EkBilgiler.DIIBNO), _
                 Array("not", "", "")
    .Kalem(1).SatirBaziAcik(1) = "sonra"
    .KayitliNumaraOtomatikGuncellensin = True
    .kayitYeni
End With
Assert.Equal Db.Rows(notes), "K001|-|not|-|0; K002|sonra|-|-|0"

' What a line took from its item's card, the lines as last totalled and another line of the item hold alike; a put
' changes it for the one line alone, and the next totals take it over.
Set f = NewDocument(ftSFat, "M001", 5)
AddLine f, "K002", 1, 10
AddLine f, "K002", 2, 10
f.HesaplamalariYap
f.YedekKalem(0).MALADI = "Kopya"
f.Kalem(1).Fiyatlar1 = 7
f.Kalem(0).Tur = "M"
Assert.Equal Array(f.YedekKalem(0).MALADI, f.Kalem(0).MALADI, f.YedekKalem(1).MALADI, f.Kalem(1).MALADI), _
             Array("Kopya", "Su bardağı", "Su bardağı", "Su bardağı")
Assert.Equal Array(f.Kalem(1).Fiyatlar1, f.Kalem(0).Fiyatlar1, f.YedekKalem(1).Fiyatlar1), Array(7, 25, 25)
Assert.Equal Array(f.Kalem(0).Tur, f.Kalem(1).Tur, f.YedekKalem(0).Tur, f.YedekKalem(1).Tur), Array("M", "T", "T", "T")
' So does the rest of a line, all but the prices and taxes that the totals write.
f.YedekKalem(0).Ekalan = "kopya"
f.YedekKalem(0).STra_KOD1 = "K"
f.YedekKalem(0).Sat_IskTipleri2 = 3
f.Kalem(1).Ekalan1 = "satır"
f.Kalem(1).Ambarkabulno = "A7"
Assert.Equal Array(f.YedekKalem(0).Ekalan, f.Kalem(0).Ekalan, f.YedekKalem(1).Ekalan), Array("kopya", "", "")
Assert.Equal Array(f.YedekKalem(0).STra_KOD1 = "K", f.Kalem(0).STra_KOD1 = "K"), Array(True, False)
Assert.Equal Array(f.YedekKalem(0).Sat_IskTipleri2, f.Kalem(0).Sat_IskTipleri2), Array(3, 0)
Assert.Equal Array(f.Kalem(1).Ekalan1, f.YedekKalem(1).Ekalan1, f.Kalem(0).Ekalan1), Array("satır", "", "")
Assert.Equal Array(f.Kalem(1).Ambarkabulno, f.YedekKalem(1).Ambarkabulno), Array("A7", "")
f.HesaplamalariYap
Assert.Equal Array(f.YedekKalem(0).MALADI, f.YedekKalem(0).Tur, f.YedekKalem(1).Fiyatlar1), Array("Su bardağı", "M", 7)
Assert.Equal Array(f.YedekKalem(0).Ekalan, f.YedekKalem(0).Sat_IskTipleri2, f.YedekKalem(1).Ekalan1), Array("", 0, "satır")
f.kayitYeni
Assert.Equal Db.Rows("SELECT STOK_KODU, STHAR_GCMIK, STHAR_NF FROM TBLSTHAR WHERE FISNO = '" & No(5) & "' ORDER BY SIRA"), _
             "K002|1|10; K002|2|10"
