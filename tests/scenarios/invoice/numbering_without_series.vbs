' With SeriNo off every series goes on from one last number: a letter only begins the first.
Set f = k.yeniFatura(Session(), ftSFat)
Assert.IsFalse f.Parametreler.SeriNo
Assert.Equal f.YeniNumara("B"), "B00000000000001"
SaveDocument ftSFat, "M001", 7, "K001", 1, 100
Assert.Equal Array(f.YeniNumara("B"), f.YeniNumara("A")), Array(No(8), No(8))
