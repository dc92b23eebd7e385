' A day of a Siemens Market register, in hundredths, without local warehouses (register 0): payments from the
' headers' slots, an invoice on C1's account with its installment record, and a return whose discount comes back
' with it, at the sale's net. The VAT of 8 % on 0.05 rounds to nothing.
TransferDay ptSiemensMarket, "CARI_AKTARIM = 'E'", "siemens_market.dat"
Assert.Equal StockRows(), "C|J|POS FAT.SATIŞ|SM1|0|1|0.12|0.1667|0.0847|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|SM1|0|2|0.2|0.1|0.1525|18|2026-03-14; " & _
                          "C|K|POS FİŞ SATIŞ|SM2|0|1|0.06|0.1667|0.0463|8|2026-03-14; " & _
                          "G|L|POS SATIŞ İADE|SM2|0|1|0.06|0.1667|0.0463|8|2026-03-14"
Assert.Equal AccountRows(), "C1|POS KREDİLİ SATIŞ|0.12|0|2026-04-05; C2|POS Aktarım|0.05|0|2026-03-14"
Assert.Equal CashRows(), "00|C|0.06; 00|G|0.4"
Assert.Equal LedgerRows(), "100-01-001|POS ÖDEME İADE KAYIDI -1|-0.06; 100-01-001|POS ÖDEME KAYIDI -1|0.4; " & _
                           "120-01|Pos Taksit Kayıdı|0.12; 120-02|POS ÖDEME KAYIDI -2|0.05; " & _
                           "391-01-001|%18 POS KDV KAYIDI|-0.07; 600-01-001|POS SATIŞ KAYIDI|-0.39; " & _
                           "689-01-001|Yuvarlama Farkı|-0.05"
AssertDayWhole "SM1|3; SM2|0"
