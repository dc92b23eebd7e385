' A day of an IBM Genius register: a sale with a void, a discount line and two payment types, a return paid out in
' two payment types, an invoice, a cancelled receipt and a return without VAT.
TransferDay ptIBMGenius, "", "ibm_genius.dat"
' Out: A1 2 at 10 less the void of 1, its discount 2 of 10 (0.2), net (10 - 2) / 1.18; the promotion of 5 on A2 as
' five units of 1 fully discounted; the invoice's A2 at 12; the return without VAT's A2 at 8; the barcode's A3,
' 1.5 at 10 with 8 %. In: the returned A1 at 20.
Assert.Equal StockRows(), "C|J|POS FAT.SATIŞ|A2|1|1|12|0|10.1695|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|A1|1|1|10|0.2|6.7797|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|A2|1|1|8|0|8|0|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|A2|1|5|1|1|0|0|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|A3|1|1.5|10|0|9.2593|8|2026-03-14; " & _
                          "G|L|POS SATIŞ İADE|A1|1|1|20|0|16.9492|18|2026-03-14"
' The return's 20 goes through the branch's customer both ways; the card's 15 is owed by C2, and the 8 of the return
' paid back to the card is taken off C2's account.
Assert.Equal AccountRows(), "00000000000|POS SATIŞ İADE|0|20|2026-03-14; 00000000000|POS SATIŞ İADE|20|0|2026-03-14; " & _
                            "C2|POS Aktarım|15|0|2026-03-14; C2|POS Aktarım İade|0|8|2026-03-14"
' Cash in: 30 + 12 + 8 (the cancelled receipt's 70 left out); out: the 12 of the return's 20 that its cash line pays.
Assert.Equal CashRows(), "00|C|12; 00|G|50"
' Sales net of VAT: 18/1.18 + 15/1.08 - 10/1.18 - 20/1.18 + 12/1.18 + 8 = 21.89; VAT 18 %: (18 - 10 + 12) * 18/118
' = 3.05, of which the return's 3.05 on the return VAT account; VAT 8 %: 1.11. The day's receipts do not add up to
' their payments: the difference, 22, is the rounding record.
Assert.Equal LedgerRows(), "100-01-001|POS ÖDEME İADE KAYIDI -01|-12; 100-01-001|POS ÖDEME KAYIDI -01|50; " & _
                           "120-00|Pos İade Kayıdı|-20; 120-00|Pos İade Kayıdı|20; " & _
                           "120-02|POS ÖDEME İADE KAYIDI -02|-8; 120-02|POS ÖDEME KAYIDI -02|15; " & _
                           "191-01-001|%18 POS KDV KAYIDI|3.05; " & _
                           "391-01-001|%18 POS KDV KAYIDI|-3.05; 391-01-002|%8 POS KDV KAYIDI|-1.11; " & _
                           "600-01-001|POS SATIŞ KAYIDI|-21.89; 689-01-001|Yuvarlama Farkı|-22"
AssertDayWhole "A1|0; A2|7; A3|1.5"
