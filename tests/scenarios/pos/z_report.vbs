' The IBM Genius day of the sample reported as Z totals: each VAT rate's receipts and each invoice become the store
' customer's debit and the rate's sales and VAT credits in TEMP_MUHAGEC, which the day's last transfer sums into
' the ledger's staging.
SetUpShop
SetUpRegister ptIBMGenius, "ZRAPORU = 'E', ENTEGRASYON = 'H'"
Db.Run "INSERT INTO MAGAZALAR (SUBEKODU, CARIKOD, ISIM, MUHKOD) VALUES (0, 'C1', 'Merkez', '120-01')"
Db.Run "INSERT INTO MUHASEBEKODLAR (ORAN, KDV, MUHKOD) VALUES (0, 'E', '391-00'), (0, 'H', '600-00'), " & _
       "(8, 'E', '391-08'), (8, 'H', '600-08'), (18, 'E', '391-18'), (18, 'H', '600-18')"

Function Totals(table)
    Totals = Db.Rows("SELECT KOD, ACIKLAMA, TUTAR, REFKOD FROM " & table & " ORDER BY KOD, ACIKLAMA")
End Function

' The last transfer of the day. A receipt total is staged under its rate alone; the sample's VAT amounts are 0.
TransferSample ptIBMGenius, "ibm_genius.dat"
Assert.Equal Db.ReadFile("POSHata.ERR"), ""
Assert.Equal Totals("TEMP_MUHAGEC"), ""
' The store owes the receipts of 0, 8 and 18 % (8 + 15 + 10, the void taken off and the cancelled receipt left out)
' as one line of the day, and the invoice F0001 apart.
Assert.Equal Totals("TBLMUHAGEC"), "120-01|2026314/Merkez/3|33|FIS; 120-01|2026314/Merkez/3/F0001|12|FAT; " & _
                                   "600-00|2026314/Merkez/3|-8|FIS; 600-08|2026314/Merkez/3|-15|FIS; " & _
                                   "600-18|2026314/Merkez/3|-10|FIS; 600-18|2026314/Merkez/3/F0001|-12|FAT"
Assert.Equal Db.Row("SELECT SUM(TUTAR) FROM TBLMUHAGEC"), "0"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLPOSTEMP"), "0"
Assert.Equal StockRows(), "C|J|POS FAT.SATIŞ|A2|1|1|12|0|10.1695|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|A1|1|1|10|0.2|6.7797|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|A2|1|1|8|0|8|0|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|A2|1|5|1|1|0|0|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|A3|1|1.5|10|0|9.2593|8|2026-03-14; " & _
                          "G|L|POS SATIŞ İADE|A1|1|1|20|0|16.9492|18|2026-03-14"
