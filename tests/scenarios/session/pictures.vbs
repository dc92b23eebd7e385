Db.Run "INSERT INTO EVRAK (TABLOTIPI, KOD, ACIKLAMA, DOSYAADI, BILGI) VALUES (1, 'A''1', 'Ön', 'on.jpg', 0xFFD8FF0000D9)," & _
       " (1, 'A''1', 'Arka', 'arka.jpeg', 0xFFD8FFD9), (1, 'A''1', 'Boş', 'bos.bmp', NULL), (2, 'A''1', 'Başka', NULL, NULL)"
Set pictures = k.yeniResim(Login())

Assert.IsTrue pictures.ResimleriOku(1, "A'1", "")
Assert.Equal Array(pictures.ResimSayisi, pictures.AciklamaGetir(1), pictures.AciklamaGetir(0)), Array(3, "Ön", "")
Assert.Equal UBound(pictures.ResimGetir(1)), 5
Assert.Fails "pictures.ResimGetir 2", "BMP"
Assert.IsTrue IsEmpty(pictures.ResimGetir(3)) And IsEmpty(pictures.ResimGetir(4))

Assert.IsTrue pictures.ResimleriOku(1, "A'1", "KAYITNO > 2")
Assert.Equal pictures.ResimSayisi, 1
Assert.IsFalse pictures.ResimleriOku(1, "A'1", "YOK = 1")
Assert.Equal pictures.ResimSayisi, 0
