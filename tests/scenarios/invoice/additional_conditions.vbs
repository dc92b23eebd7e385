' A dealer's condition prices an invoice, and a campaign for all Turkish customers adds to it.
SetParameters "C_yedek16 = 'E', MAL_BAZI_ISKONTOSU = 'E', KADEMELI = 3, ISKONTO3 = 'E', MAL_FAZLASI_ISKONTO = 'E'"
Db.Run "UPDATE TBLSTSABIT SET SATIS_FIAT2 = 80 WHERE STOK_KODU = 'K001'" & _
       " INSERT INTO TBLKOSULMAS (KOSUL_KOD, EKKOSULTOPLA, URUNKISITLA) VALUES ('BAYI', 'E', 'E'), ('YAZ', 'H', 'H')" & _
       " INSERT INTO KOSGENEL (KOSUL_KOD, BASLANGICTAR, ISKORANI, VADEGUNU) VALUES ('BAYI', '2026-01-01', 5, 45)" & _
       " INSERT INTO KOSDETAY (KOSUL_KOD, BASLANGICTARIHI, STOKKODU, LISTEFIATI, DEGERI, VADEGUNU, MALFMIKTAR1, MALFAZLASI1)" & _
       " VALUES ('BAYI', '2026-01-01', 'K001', 2, 10, 45, 10, 1), ('YAZ', '2026-06-01', 'K001', 1, 5, 0, 0, 0)" & _
       " INSERT INTO KOSULEK (KODTURU, KOSUL_KOD, BASLANGICTAR, HANGIBILGILER, ISKTOPLAMSEKLI, CARIILISKI)" & _
       " VALUES (7, 'YAZ', '2026-06-01', 2, 2, 'ULKE_KODU = ''TR''')"

Function DealerInvoice(account, n, item)
    Set DealerInvoice = NewDocument(ftSFat, account, n)
    DealerInvoice.Ust.KOSULKODU = "BAYI"
    AddLine DealerInvoice, item, 25, 1
End Function

Set invoice = DealerInvoice("M001", 1, "K001")
invoice.KosullariHazirla
Set terms = invoice.getirKosulDetay(0)
Assert.Equal terms.KOSULKODU & " " & terms.KalemBrutFiyat & " " & terms.IskOranlari(1), "BAYI 80 15"
Assert.Equal terms.IlaveSekli, fkisNormalTopla
Assert.Equal terms.IskToplamSekli, fitsNormal
Assert.IsFalse terms.DetayRangeIskonto.VarMi
Assert.Fails "x = terms.IskOranlari(7)", "İstenen Index değeri 1 6 arasında olmalı"
Assert.Fails "terms.Vade = 1", "invalid property assignment"
Set freeGoods = terms.MalFazlasi
Set terms = Nothing
Assert.Equal freeGoods.Miktarlar(1) & " " & freeGoods.Fazlalar(1), "10 1"

' 25 at 80 are 2,000; less 15 % and 5 % leave 1,615. Two more are free.
invoice.kayitYeni
Assert.Equal Db.Row("SELECT STHAR_GCMIK, STHAR_MALFISK, STHAR_BF, KOSULKODU FROM TBLSTHAR"), "27|2|80|BAYI"
Assert.Equal Db.Row("SELECT GEN_ISK1T, GENELTOPLAM, ODEMEGUNU FROM TBLFATUIRS"), "85|1938|45"

' The campaign is not for a customer abroad.
DealerInvoice("M003", 2, "K001").kayitYeni
Assert.Equal Movements(), "M001|1938|0; M003|2052|0"

Set invoice = DealerInvoice("M001", 3, "K002")
Assert.Fails "invoice.kayitYeni", "koşulunda tanımlı değil"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLFATUIRS"), "2"
