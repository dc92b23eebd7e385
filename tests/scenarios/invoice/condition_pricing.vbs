SetParameters "C_YEDEK16 = 'E', MAL_BAZI_ISKONTOSU = 'E', MAL_FAZLASI_ISKONTO = 'E'"
Db.Run "UPDATE TBLCASABIT SET KOSULKODU = 'BAYI' WHERE CARI_KOD = 'M001'" & _
       " INSERT INTO TBLKOSULMAS (KOSUL_KOD, VADEISKVEYAFAIZ) VALUES ('BAYI', 'H')" & _
       " INSERT INTO KOSGENEL (KOSUL_KOD, BASLANGICTAR, ISKORANI, LISTEFIATI) VALUES ('BAYI', '20260101', 5, 1)" & _
       " INSERT INTO KOSDETAY (KOSUL_KOD, BASLANGICTARIHI, STOKKODU, LISTEFIATI, DEGERI, VADEGUNU," & _
       " MALFMIKTAR1, MALFAZLASI1, MALFMIKTAR2, MALFAZLASI2) VALUES ('BAYI', '20260101', 'K005', 1, 10, 20, 10, 5, 20, 12)"

Set f = NewDocument(ftSFat, "M001", 1)
Set line = f.kalemYeni("K005")
line.STra_BF = 1
For Each row In Array(Array(9, 0), Array(25, 12), Array(15, 5))
    line.STra_GCMIK = row(0)
    Assert.Equal f.KosulKalemGetir(0).STra_MALFISK, row(1)
Next
Assert.Equal Array(f.KosulUstGetir().GEN_ISK1O, f.getirKosulDetay(0).Vade), Array(5, 20)
Assert.Equal Array(f.Ust.KOSULKODU, f.Ust.GEN_ISK1O, line.STra_BF, line.STra_MALFISK), Array("BAYI", 0, 1, 0)

' 15 x 200, less a tenth and then a twentieth; five more are free.
f.HesaplamalariYap
f.kayitYeni
Assert.Equal Array(Movements(), StockOf("K005", 0), f.Ust.ODEMEGUNU), Array("M001|2565|0", -20, 20)
