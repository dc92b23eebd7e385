' A day of an NCR 7400 register, in hundredths: a void, a weighed item with its discount, a card discount spread over
' the receipt, an invoice, a return paid out from two payment types, a cancelled receipt and a credit sale to C1, due
' on the 5th of the next month with its installment record. The day adds up: no rounding record.
TransferDay ptNCR7400, "", "ncr7400.dat"
Assert.Equal StockRows(), "C|J|POS FAT.SATIŞ|N2|1|2|0.05|0|0.0424|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|N1|1|2|0.1|0.1|0.0763|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|N2|1|0.5|0.2|0.28|0.1333|8|2026-03-14; " & _
                          "G|L|POS SATIŞ İADE|N1|1|1|0.1|0|0.0847|18|2026-03-14"
Assert.Equal AccountRows(), "00000000000|POS SATIŞ İADE|0|0.1|2026-03-14; " & _
                            "00000000000|POS SATIŞ İADE|0.1|0|2026-03-14; C1|POS KREDİLİ SATIŞ|0.1|0|2026-04-05; " & _
                            "C2|POS Aktarım|0.05|0|2026-03-14; C2|POS Aktarım İade|0|0.04|2026-03-14"
Assert.Equal CashRows(), "00|C|0.06; 00|G|0.2"
Assert.Equal LedgerRows(), "100-01-001|POS ÖDEME İADE KAYIDI -01|-0.06; 100-01-001|POS ÖDEME KAYIDI -01|0.2; " & _
                           "120-00|Pos İade Kayıdı|-0.1; 120-00|Pos İade Kayıdı|0.1; " & _
                           "120-01|Pos Taksit Kayıdı|0.1; 120-02|POS ÖDEME İADE KAYIDI -02|-0.04; " & _
                           "120-02|POS ÖDEME KAYIDI -02|0.05; " & _
                           "191-01-001|%18 POS KDV KAYIDI|0.02; 391-01-001|%18 POS KDV KAYIDI|-0.04; " & _
                           "391-01-002|%8 POS KDV KAYIDI|-0.01; 600-01-001|POS SATIŞ KAYIDI|-0.22"
AssertDayWhole "N1|1; N2|2.5"
