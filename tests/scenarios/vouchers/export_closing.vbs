' An export leaves with a dispatch note in dollars at 38, and is billed at the rate of the day it actually left.
Db.Run "UPDATE TBLPARAM SET DOVIZ_CEVRIM = 1 UPDATE TBLSFATUPRM SET DOVIZ_TAKIP = 'E'"
' Prices have two decimals.
Db.Setting "Software\Kavrin\5.0\Ondalik", "Fiyat", 2
Set k = CreateObject("TalvorenX.Kernel")
Set s = Login()
Dim note, line, closing, other, before

' The prices of the note, its header and its books, to see that a closing that fails leaves them as they were.
Function Books()
    Books = Db.Rows("SELECT FTIRSIP, FATIRS_NO, GENELTOPLAM, FAT_ALTM1, FAT_ALTM2 FROM TBLFATUIRS") & " / " & _
            Db.Rows("SELECT STHAR_FTIRSIP, STHAR_GCMIK, STHAR_NF FROM TBLSTHAR ORDER BY STOK_KODU") & " / " & _
            Ledger() & " / " & AccountMovements()
End Function

' 10 of K001 at 10 dollars and 2 of K002 at 10.125.
Set note = k.yeniFatura(s, ftSIrs)
With note.Ust
    .CariKod = "M003"
    .FATIRS_NO = "000000000000001"
    .TIPI = ft_Ihracat
    .EXPORTTYPE = 3
    .EXPORTREFNO = "EXP-1"
    .KDV_DAHILMI = False
End With
For Each line In Array(Array("K001", 10, 10), Array("K002", 2, 10.125))
    With note.kalemYeni(line(0))
        .STra_GCMIK = line(1)
        .STra_DOVTIP = 1
        .STra_DOVFIAT = line(2)
        .STra_BF = line(2) * 38
        .STra_KDV = 0
    End With
Next
note.kayitYeni
before = Books()
Assert.Equal before, "3|000000000000001|4569.5|0|0 / 3|10|380; 3|2|384.75 /  / "

' The freight is billed on its own account, the insurance only noted.
Function NewClosing()
    Set NewClosing = CreateObject("TalvorenX.IhracatKapatmaBilgi")
    With NewClosing
        .IhracatReferansNo = "EXP-1"
        .FaturaNo = "I00000000000007"
        .FiiliIhracatTarihi = #2026-06-20#
        .FiiliKur = 41
        .GCBNo = "GCB9"
        .NavlunTutari = 500
        .NavlunMuhKodu = "679-01-001"
        .NavlunEklensin = True
        .SigortaTutari = 100
        .SigortaMuhKodu = "646-01-001"
        .CariHareketAciklama = "not this"
    End With
End Function

' Without a rate, nothing is billed: neither without one given, nor when the day has none.
Set d = k.yeniDekont(s)
Set closing = NewClosing()
closing.FiiliKur = 0
Refused "d.IhracatKapat closing", 700, "Fiili ihracat tarihi için döviz kuru bulunamadı ya da girilmedi."
closing.OtomatikFiiliKurGetir = True
closing.FiiliIhracatTarihi = #2025-12-31#
Refused "d.IhracatKapat closing", 700, "döviz kuru bulunamadı"
Assert.Equal Books(), before

' A number that another invoice has fails the closing after the note was revalued, which is undone.
Set other = k.yeniFatura(s, ftSFat)
other.Ust.CariKod = "M001"
other.Ust.FATIRS_NO = "I00000000000007"
other.kalemYeni("K005").STra_GCMIK = 1
other.kayitYeni
before = Books()
Refused "d.IhracatKapat NewClosing()", 700, "000000000000001 nolu irsaliye faturalanamadı."
Assert.Equal Books(), before
other.kayitSil
' The series' last number goes back, so that the closing can be seen to keep its own.
Db.Run "UPDATE TBLFATUNO SET NUMARA = 'I00000000000001' WHERE TIP = '1'"

' At 41, 10 dollars are 410 and 10.125 dollars 415.13, rounded half up: 4930.26, and 500 of freight.
d.IhracatKapat NewClosing()
Assert.Equal Books(), "1|I00000000000007|5430.26|500|100 / 1|10|410; 1|2|415.13 / " & _
                      "120-01-002|5430.26; 600-01-001|-4930.26; 679-01-001|-500 / M003|5430.26|0"
Assert.Equal Db.Row("SELECT TARIH, EXFIILITARIH, EXGUMRUKNO FROM TBLFATUIRS"), "2026-06-20|2026-06-20|GCB9"
Assert.Equal Db.Row("SELECT ACIKLAMA FROM TBLCAHAR"), "faturamız"
Assert.Equal Db.Row("SELECT NUMARA FROM TBLFATUNO WHERE TIP = '1'"), "I00000000000007"
Refused "d.IhracatKapat NewClosing()", 700, "İhracat referans numarası ile ilgili kayıt bulunamadı."
