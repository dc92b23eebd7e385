' A day of a Siemens Tera register, read as NCR 7400 in hundredths: items by barcode, a void, and the last receipt's
' discount of 10 % spread at the end of the file. The day adds up.
TransferDay ptSiemensTera, "STKODUZ = 6", "siemens_tera.dat"
Assert.Equal StockRows(), "C|K|POS FİŞ SATIŞ|A6|1|1|0.2|0.1|0.1667|8|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|TERA01|1|2|0.1|0.1|0.0763|18|2026-03-14"
Assert.Equal AccountRows(), ""
Assert.Equal CashRows(), "00|G|0.36"
Assert.Equal LedgerRows(), "100-01-001|POS ÖDEME KAYIDI -01|0.36; 391-01-001|%18 POS KDV KAYIDI|-0.03; " & _
                           "391-01-002|%8 POS KDV KAYIDI|-0.01; 600-01-001|POS SATIŞ KAYIDI|-0.32"
AssertDayWhole "A6|1; TERA01|2"
