' A day of an Interpos register, items by their producer codes: a void that halves a sale, line and receipt discounts,
' a return paid back, and an invoice on C1's account, due on the 5th of the next month. Interpos posts no ledger
' record of a credit sale, so the rounding record takes its 30 with the sample's 0.30.
TransferDay ptInterpos, "CARI_AKTARIM = 'E'", "interpos.dat"
Assert.Equal StockRows(), "C|J|POS FAT.SATIŞ|A1|1|1|30|0|25.4237|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|A1|1|1|30|0.19|20.5932|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|A2|1|1|20|0.1|16.6667|8|2026-03-14; " & _
                          "G|L|POS SATIŞ İADE|A2|1|1|20|0|18.5185|8|2026-03-14"
Assert.Equal AccountRows(), "00000000000|POS SATIŞ İADE|0|20|2026-03-14; " & _
                            "00000000000|POS SATIŞ İADE|20|0|2026-03-14; C1|POS KREDİLİ SATIŞ|30|0|2026-04-05"
Assert.Equal CashRows(), "00|G|10; 00|G|12"
Assert.Equal LedgerRows(), "100-01-001|POS ÖDEME KAYIDI -0|12; 100-01-001|POS ÖDEME KAYIDI -1|10; " & _
                           "120-00|Pos İade Kayıdı|-20; 120-00|Pos İade Kayıdı|20; " & _
                           "191-01-002|%8 POS KDV KAYIDI|1.48; 391-01-001|%18 POS KDV KAYIDI|-8.28; " & _
                           "391-01-002|%8 POS KDV KAYIDI|-1.33; 600-01-001|POS SATIŞ KAYIDI|-44.17; " & _
                           "689-01-001|Yuvarlama Farkı|30.3"
AssertDayWhole "A1|2; A2|0"
