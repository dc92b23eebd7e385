' A day of a BBC register: a void, a weighed item, two payment types with money taken back, a cashier line, a return
' and a cancelled receipt, which the check leaves out. The return is taken back without the BBSPOSIADE switch too:
' the returned B1 comes in again and its 15 is paid out. The day adds up: no rounding record.
TransferDay ptBBCPos, "", "bbc.dat"
Assert.Equal StockRows(), "C|K|POS FİŞ SATIŞ|B1|1|1|15|0|12.7119|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|B2|1|1.5|10|0|9.2593|8|2026-03-14; " & _
                          "G|L|POS SATIŞ İADE|B1|1|1|15|0|12.7119|18|2026-03-14"
Assert.Equal AccountRows(), "C2|POS Aktarım|10|0|2026-03-14"
Assert.Equal CashRows(), "00|C|15; 00|G|20"
Assert.Equal LedgerRows(), "100-01-001|POS ÖDEME İADE KAYIDI -01|-15; 100-01-001|POS ÖDEME KAYIDI -01|20; " & _
                           "120-02|POS ÖDEME KAYIDI -02|10; 191-01-001|%18 POS KDV KAYIDI|2.29; " & _
                           "391-01-001|%18 POS KDV KAYIDI|-2.29; 391-01-002|%8 POS KDV KAYIDI|-1.11; " & _
                           "600-01-001|POS SATIŞ KAYIDI|-13.89"
AssertDayWhole "B1|0; B2|1.5"
