' A day of an Escort register, read as Interpos: its amounts in hundredths are a hundredth of the Interpos day's. The
' cash payment of 0.123 is kept as 0.12, and the rounded records still add up: no rounding record.
TransferDay ptEscortPos, "CARI_AKTARIM = 'E'", "interpos.dat"
Assert.Equal StockRows(), "C|J|POS FAT.SATIŞ|A1|1|1|0.3|0|0.2542|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|A1|1|1|0.3|0.19|0.2059|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|A2|1|1|0.2|0.1|0.1667|8|2026-03-14; " & _
                          "G|L|POS SATIŞ İADE|A2|1|1|0.2|0|0.1852|8|2026-03-14"
Assert.Equal AccountRows(), "00000000000|POS SATIŞ İADE|0|0.2|2026-03-14; " & _
                            "00000000000|POS SATIŞ İADE|0.2|0|2026-03-14; C1|POS KREDİLİ SATIŞ|0.3|0|2026-04-05"
Assert.Equal CashRows(), "00|G|0.1; 00|G|0.12"
Assert.Equal LedgerRows(), "100-01-001|POS ÖDEME KAYIDI -0|0.12; 100-01-001|POS ÖDEME KAYIDI -1|0.1; " & _
                           "120-00|Pos İade Kayıdı|-0.2; 120-00|Pos İade Kayıdı|0.2; 120-01|Pos Taksit Kayıdı|0.3; " & _
                           "191-01-002|%8 POS KDV KAYIDI|0.01; 391-01-001|%18 POS KDV KAYIDI|-0.08; " & _
                           "391-01-002|%8 POS KDV KAYIDI|-0.01; 600-01-001|POS SATIŞ KAYIDI|-0.44"
AssertDayWhole "A1|2; A2|0"
