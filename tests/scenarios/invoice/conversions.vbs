SetParameters "IRSSAKLANSIN = 'E', FAT_SIPARIS_TAKIBI = 'E'"
SaveDocument ftSSip, "M001", 1, "K001", 10, 100

Set order = k.yeniFatura(Session(), ftSSip)
Set target = NewDocument(ftSIrs, "M001", 2)
Refused "order.OkuUst No(9), ""M001""", 401, "Belge numarası: " & No(9)
Refused "order.Siparis2IrsFat target", 205, "üst bilgileri okunmalı"
order.OkuUst No(1), "M001"
Refused "order.Siparis2IrsFat target", 205, "kalem bilgileri okunmalı"
order.OkuKalem
Refused "order.Siparis2IrsFat Nothing", 205, "Hedef nesnenin tanımlı olması gerekir"
Refused "order.Siparis2IrsFat order", 205, "fatura veya irsaliye olmalı"
Refused "order.Siparis2IrsFat NewDocument(ftAIrs, ""S001"", 2)", 501, "G/C tipi uyumsuz"
order.Siparis2IrsFat target
Assert.Equal Headers(), "3|02|M001|1200"
Assert.Equal Db.Row("SELECT FIRMA_DOVTUT FROM TBLSIPATRA"), "10"
Refused "order.Siparis2IrsFat NewDocument(ftSIrs, ""M001"", 3)", 700, "Fatura - Hata"
Refused "order.KodDegistir ""M002"", """", False, False, False", 700, "(Acik)Teslimatı yapılmış"

' A billing that fails leaves both the books and the object as they were.
Set note = Loaded(ftSIrs, "M001", 2)
Refused "note.Irsaliye2Fatura NewDocument(ftAFat, ""S001"", 3)", 501, "Giriş/Çıkış olarak farklılık"
Refused "note.Irsaliye2Fatura target", 501, "satış veya alış faturası olmalı"
Refused "note.IrsaliyeBagliFaturaSil", 700, "sadece satış/alış fatura belgesi"
Forbid "TBLMUHFIS"
Refused "note.Irsaliye2Fatura NewDocument(ftSFat, ""M001"", 3)", 700, "forbidden"
Allow "TBLMUHFIS"
Assert.Equal Headers(), "3|02|M001|1200"
Set stale = Loaded(ftSIrs, "M001", 2)
note.Irsaliye2Fatura NewDocument(ftSFat, "M001", 3)
Refused "stale.Irsaliye2Fatura NewDocument(ftSFat, ""M001"", 4)", 700, "faturalanmamış bir irsaliye değil"
Assert.Equal Array(note.Ust.Tip, note.Ust.FATIRS_NO), Array(ftSFat, No(3))
Assert.Equal Headers(), "1|03|M001|1200; A|02|M001|1200"
Assert.Equal Array(Movements(), StockOf("K001", 0)), Array("M001|1200|0", -10)
Db.CheckBooks
Refused "NewDocument(ftSIrs, ""M001"", 2).kayitSil", 700, "Saklanmış irsaliyeler silinemez."

' One way of deleting the invoice opens the note again, the other takes it along.
note.kayitSil
Assert.Equal Array(Headers(), Movements(), StockOf("K001", 0)), Array("3|02|M001|1200", "", -10)
Db.CheckBooks
Loaded(ftSIrs, "M001", 2).Irsaliye2Fatura NewDocument(ftSFat, "M001", 4)
Loaded(ftSFat, "M001", 4).IrsaliyeBagliFaturaSil
AssertEmptyBooks

order.Siparis2IrsFat NewDocument(ftSFat, "M001", 5)
Assert.Equal Ledger(), "120-01-001|1200; 391-01-001|-200; 600-01-001|-1000"
