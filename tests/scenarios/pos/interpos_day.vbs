' A day of an Interpos register, items by their producer codes: a void that halves a sale, line and receipt discounts,
' a return paid back, and an invoice on C1's account, due on the 5th of the next month. The credit sale goes on C1's
' ledger account as on its current account, and the day adds up: no rounding record.
TransferDay ptInterpos, "CARI_AKTARIM = 'E'", "interpos.dat"
Assert.Equal StockRows(), "C|J|POS FAT.SATIŞ|A1|1|1|30|0|25.4237|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|A1|1|1|30|0.19|20.5932|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|A2|1|1|20|0.1|16.6667|8|2026-03-14; " & _
                          "G|L|POS SATIŞ İADE|A2|1|1|20|0|18.5185|8|2026-03-14"
Assert.Equal AccountRows(), "00000000000|POS SATIŞ İADE|0|20|2026-03-14; " & _
                            "00000000000|POS SATIŞ İADE|20|0|2026-03-14; C1|POS KREDİLİ SATIŞ|30|0|2026-04-05"
Assert.Equal CashRows(), "00|G|10; 00|G|12.3"
Assert.Equal LedgerRows(), "100-01-001|POS ÖDEME KAYIDI -0|12.3; 100-01-001|POS ÖDEME KAYIDI -1|10; " & _
                           "120-00|Pos İade Kayıdı|-20; 120-00|Pos İade Kayıdı|20; 120-01|Pos Taksit Kayıdı|30; " & _
                           "191-01-002|%8 POS KDV KAYIDI|1.48; 391-01-001|%18 POS KDV KAYIDI|-8.28; " & _
                           "391-01-002|%8 POS KDV KAYIDI|-1.33; 600-01-001|POS SATIŞ KAYIDI|-44.17"
AssertDayWhole "A1|2; A2|0"
