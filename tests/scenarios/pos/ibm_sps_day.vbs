' A day of an IBM SPS register: a weighed item, a void, line and receipt discounts, two payment types and a return.
' The sale's receipt discount of 20 % is spread at the next header: its lines (25 + 20, less discounts of 13) come to
' its payments of 32. The return's item comes back at 10 and its 20 is paid out as its two payment lines say, 15 from
' the cash box and 5 to the card. The day adds up: no rounding record.
TransferDay ptIBMSPS, "STKODUZ = 6", "ibm_sps.dat"
Assert.Equal StockRows(), "C|K|POS FİŞ SATIŞ|A4|1|0.5|50|0.36|29.6296|8|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|SPS001|1|2|10|0.2|6.7797|18|2026-03-14; " & _
                          "G|L|POS SATIŞ İADE|SPS001|1|2|10|0|8.4746|18|2026-03-14"
Assert.Equal AccountRows(), "00000000000|POS SATIŞ İADE|0|20|2026-03-14; " & _
                            "00000000000|POS SATIŞ İADE|20|0|2026-03-14; C2|POS Aktarım|6|0|2026-03-14; " & _
                            "C2|POS Aktarım İade|0|5|2026-03-14"
Assert.Equal CashRows(), "00|C|15; 00|G|26"
Assert.Equal LedgerRows(), "100-01-001|POS ÖDEME İADE KAYIDI -01|-15; 100-01-001|POS ÖDEME KAYIDI -01|26; " & _
                           "120-00|Pos İade Kayıdı|-20; 120-00|Pos İade Kayıdı|20; " & _
                           "120-02|POS ÖDEME İADE KAYIDI -02|-5; 120-02|POS ÖDEME KAYIDI -02|6; " & _
                           "191-01-001|%18 POS KDV KAYIDI|3.05; 391-01-001|%18 POS KDV KAYIDI|-2.44; " & _
                           "391-01-002|%8 POS KDV KAYIDI|-1.19; 600-01-001|POS SATIŞ KAYIDI|-11.42"
AssertDayWhole "A4|0.5; SPS001|0"
