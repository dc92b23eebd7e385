' A day of an IBM POS register, in hundredths: a weighed item by barcode in VAT slot 00, line and receipt discounts,
' two payment types, a return paid out and the last receipt's discount spread at the end of the file. Only slot 6
' holds 20 %, and the item's VAT goes to the account of that rate. The return's payment out is a negative cash
' payment, its 0.10 goes through the branch's customer. The day's figures, as they stand, add up to 0.647 on both
' sides; the rounding record takes what rounding each to hundredths leaves.
TransferDay ptIBMPos, "STKODUZ = 6, KDV4 = 0", "ibm_pos.dat"
Assert.Equal StockRows(), "C|K|POS FİŞ SATIŞ|A5|1|0.75|0.2|0.04|0.16|20|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|POS001|1|6|0.1167|0.1386|0.0852|18|2026-03-14; " & _
                          "G|L|POS SATIŞ İADE|POS001|1|1|0.1|0|0.0847|18|2026-03-14"
Assert.Equal AccountRows(), "00000000000|POS SATIŞ İADE|0|0.1|2026-03-14; " & _
                            "00000000000|POS SATIŞ İADE|0.1|0|2026-03-14; C2|POS Aktarım|0.1|0|2026-03-14"
Assert.Equal CashRows(), "00|G|0.55"
Assert.Equal LedgerRows(), "100-01-001|POS ÖDEME KAYIDI -01|0.55; 120-00|Pos İade Kayıdı|-0.1; " & _
                           "120-00|Pos İade Kayıdı|0.1; 120-02|POS ÖDEME KAYIDI -02|0.1; " & _
                           "191-01-001|%18 POS KDV KAYIDI|0.02; 391-01-001|%18 POS KDV KAYIDI|-0.09; " & _
                           "391-01-004|%20 POS KDV KAYIDI|-0.02; 600-01-001|POS SATIŞ KAYIDI|-0.55; " & _
                           "689-01-001|Yuvarlama Farkı|-0.01"
AssertDayWhole "A5|0.75; POS001|5"
