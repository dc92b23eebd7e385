' A campaign adds to a dealer's condition. On the kettle the campaign dominates, and it stays dominant for the line
' after it: there the campaign's threshold discount takes the place of the dealer's instead of adding to it.
SetParameters "C_yedek16 = 'E', MAL_BAZI_ISKONTOSU = 'E', KADEMELI = 3"
Db.Run "INSERT INTO KAVRIN..PRGOZELPRM (GRUPKOD, ANAHTAR, DEGER) VALUES ('KOSUL', 'BASKINKOSUL', '')"
Db.Run "INSERT INTO TBLKOSULMAS (KOSUL_KOD, EKKOSULTOPLA) VALUES ('BAYI', 'E'), ('KAMPANYA', 'H')" & _
       " INSERT INTO KOSDETAY (KOSUL_KOD, BASLANGICTARIHI, STOKKODU, ISKORAN2, BASKIN_KOSUL) VALUES" & _
       " ('BAYI', '2026-01-01', 'K001', 10, 'H'), ('BAYI', '2026-01-01', 'K002', 10, 'H')," & _
       " ('KAMPANYA', '2026-01-01', 'K001', 4, 'E')" & _
       " INSERT INTO KOSDETAY (KOSUL_KOD, BASLANGICTARIHI, STOKKODU, RANGEISK, MIKTUT, HANGIISK, DEGER1, ISK1)" & _
       " VALUES ('KAMPANYA', '2026-01-01', 'K002', 'E', 'T', 2, 1, 5)" & _
       " INSERT INTO KOSULEK (KODTURU, KOD, KOSUL_KOD, BASLANGICTAR, HANGIBILGILER, ILAVESEKLI, ISKTOPLAMSEKLI)" & _
       " VALUES (1, 'M001', 'KAMPANYA', '2026-01-01', 2, 4, 2)"

Sub SaveInvoice(n, items)
    Dim invoice, item
    Set invoice = NewDocument(ftSFat, "M001", n)
    invoice.Ust.KOSULKODU = "BAYI"
    For Each item In items
        AddLine invoice, item, 10, 1
    Next
    invoice.kayitYeni
End Sub

Function Discounts(n)
    Discounts = Db.Rows("SELECT STOK_KODU, STHAR_BF, STHAR_SATISK2 FROM TBLSTHAR WHERE FISNO = '" & No(n) & "' ORDER BY SIRA")
End Function

' The kettle's 4 % replaces the dealer's 10 %. Then the glasses' 5 % replaces the dealer's 10 % as well.
SaveInvoice 1, Array("K001", "K002")
Assert.Equal Discounts(1), "K001|100|4; K002|25|5"

' Before anything dominates, the 5 % adds to the 10 %.
SaveInvoice 2, Array("K002", "K001")
Assert.Equal Discounts(2), "K002|25|15; K001|100|4"
Assert.Equal Movements(), "M001|1437|0; M001|1407|0"
