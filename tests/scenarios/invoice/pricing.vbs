SetParameters "FARKLI_BIRIMDEN_GIRI = 'E', C_YEDEK12 = '2'"
Db.Run "UPDATE TBLPARAM SET FIAT_SISTEMI = 'E' UPDATE TBLSTOKPARAM SET C_YEDEK4 = 'H'" & _
       " UPDATE TBLSTSABIT SET FIAT_BIRIMI = '2' WHERE STOK_KODU = 'K002'" & _
       " UPDATE TBLSTSABIT SET SAT_DOV_TIP = 1, DOV_SATIS_FIAT = 3 WHERE STOK_KODU = 'K005'" & _
       " UPDATE TBLSTSABIT SET SATIS_FIAT2 = 90 WHERE STOK_KODU = 'K001'" & _
       " UPDATE TBLCASABIT SET LISTE_FIATI = 2, ISKONTO_ORANI = 10 WHERE CARI_KOD = 'M002'" & _
       " INSERT INTO TBLSTOKFIAT (STOKKODU, A_S, BASTAR, FIYAT1) VALUES ('K002', 'S', '20260101', 252)"

' Two boxes of twelve at the listed 252, and a book at its card's 3 dollars: 604.80 + 120, rounded to tens.
Set f = NewDocument(ftSFat, "M001", 1)
f.FiyatSistemineGoreHesapla = True
f.OtomatikCevrimYapilsin = True
Set glasses = AddLine(f, "K002", 2, 1)
glasses.Olcubr = 2
Set book = AddLine(f, "K005", 1, 1)
Assert.Near f.FiyatKalemGetir(0).STra_BF, 21
Assert.Equal glasses.STra_BF, 1
For attempt = 1 To 2
    f.HesaplamalariYap
    Assert.Near glasses.STra_GCMIK, 24
    Assert.Near glasses.STra_BF, 21
    Assert.Equal Array(book.STra_DOVFIAT, book.STra_BF, f.Ust.YUVARLAMA, f.Ust.GENELTOPLAM), Array(3, 120, -4.8, 720)
Next
glasses.STra_GCMIK = 24
f.kayitYeni
Assert.Near StockOf("K002", 0), -288

' The account's own price and discount.
Set f = NewDocument(ftSFat, "M002", 2)
f.StokKartinaGoreHesapla = True
AddLine f, "K001", 10, 1
f.HesaplamalariYap
Assert.Equal Array(f.Kalem(0).STra_BF, f.Ust.GEN_ISK1T, f.Ust.GENELTOPLAM), Array(90, 90, 970)

' An amount sets its rate, of what the earlier discounts leave.
f.Ust.GEN_ISK2T = 81
Assert.Equal f.Ust.GEN_ISK2O, 10

Set slip = NewDocument(ftAmbarC, "", 1)
AddLine slip, "K001", 1, 1
Refused "slip.FiyatKalemHesapla 0", 700, "Fiyat sistemi bilgilerini kontrol ediniz"
