' A day of a BBC register: a void, a weighed item, two payment types with money taken back, a cashier line and a
' cancelled receipt, which the check leaves out. Without the BBSPOSIADE switch the register's returns are sales:
' the returned B1 goes out again and its 15 is paid in.
TransferDay ptBBCPos, "", "bbc.dat"
Assert.Equal StockRows(), "C|K|POS FİŞ SATIŞ|B1|1|1|15|0|12.7119|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|B1|1|1|15|0|12.7119|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|B2|1|1.5|10|0|9.2593|8|2026-03-14"
Assert.Equal AccountRows(), "C2|POS Aktarım|5|0|2026-03-14"
Assert.Equal CashRows(), "00|G|35"
Assert.Equal LedgerRows(), "100-01-001|POS ÖDEME KAYIDI -01|35; 120-02|POS ÖDEME KAYIDI -02|5; " & _
                           "191-01-001|%18 POS KDV KAYIDI|-2.29; 391-01-001|%18 POS KDV KAYIDI|-2.29; " & _
                           "391-01-002|%8 POS KDV KAYIDI|-1.11; 600-01-001|POS SATIŞ KAYIDI|-39.31; " & _
                           "689-01-001|Yuvarlama Farkı|5"
AssertDayWhole "B1|2; B2|1.5"
