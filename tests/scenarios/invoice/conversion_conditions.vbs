' A condition that has terms for its items but none for the whole document prices what an order delivers and what
' a dispatch note bills, by the terms of their new date.
SetParameters "C_YEDEK16 = 'E', MAL_BAZI_ISKONTOSU = 'E', KADEMELI = 1, FAT_SIPARIS_TAKIBI = 'E'"
Db.Run "UPDATE TBLCASABIT SET KOSULKODU = 'BAYI' WHERE CARI_KOD = 'M001'" & _
       " UPDATE TBLSTSABIT SET SATIS_FIAT2 = 90 WHERE STOK_KODU = 'K001'" & _
       " INSERT INTO TBLKOSULMAS (KOSUL_KOD, VADEISKVEYAFAIZ) VALUES ('BAYI', 'H')"
SaveDocument ftSSip, "M001", 1, "K001", 10, 100
Set note = NewDocument(ftSIrs, "M001", 2)
' The price is that of the item's main unit, which the terms give.
AddLine(note, "K001", 5, 100).Stra_FiyatBirimi = 1
note.kayitYeni
Assert.Equal Headers(), "3|02|M001|600"

' Agreed once both were written: list 2 and a tenth off, with no general terms.
Db.Run "INSERT INTO KOSDETAY (KOSUL_KOD, BASLANGICTARIHI, STOKKODU, LISTEFIATI, DEGERI)" & _
       " VALUES ('BAYI', '20260101', 'K001', 2, 10)"
Assert.Equal Db.Row("SELECT COUNT(*) FROM KOSGENEL"), "0"

' 10 x 90 less 90, and 20 % of VAT.
Set order = Loaded(ftSSip, "M001", 1)
order.Siparis2IrsFat NewDocument(ftSFat, "M001", 3)
Assert.Equal Db.Row("SELECT STHAR_BF, STHAR_NF FROM TBLSTHAR WHERE FISNO = '" & No(3) & "'"), "90|81"
' 5 x 90 less 45, and 20 % of VAT.
Loaded(ftSIrs, "M001", 2).Irsaliye2Fatura NewDocument(ftSFat, "M001", 4)
Assert.Equal Db.Row("SELECT STHAR_BF, STHAR_NF FROM TBLSTHAR WHERE FISNO = '" & No(4) & "'"), "90|81"
Assert.Equal Headers(), "1|03|M001|972; 1|04|M001|486"
Assert.Equal Ledger(), "120-01-001|1458; 391-01-001|-243; 600-01-001|-1215"
