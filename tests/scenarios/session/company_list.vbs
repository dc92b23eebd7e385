Db.Run "INSERT INTO KAVRIN..SIRKETLER30 (SIRKET, SIRKETYILI) VALUES ('GONE', 2020)"
Db.Run "UPDATE KAVRIN..SIRKETLER30 SET DEVSIRKET = 'ESKI', DEVYIL = 2025 WHERE SIRKET = 'DEMO'"
Db.Run "UPDATE TBLISLETMELER SET ADI = 'Ana İşletme' WHERE ISLETME_KODU = 1"
Db.Run "INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN, MERKEZMI, AKTIF) VALUES (3, 1, 'İzmir', 'H', 'E'), (4, 1, 'Kapalı', 'H', 'H')"

Set list = k.SirketListesi
Assert.Equal list.SirketSayisi, 1
Assert.IsTrue list.SirketInfo(1) Is Nothing
Set demo = list.SirketInfo(0)
Assert.Equal Array(demo.SirketAdi, demo.SirketYili, demo.DevirSirket, demo.DevirYili, demo.SubeSayisi), _
             Array("DEMO", 2026, "ESKI", 2025, 2)
Assert.IsTrue demo.SubeInfo(0).MerkezMi
With demo.SubeInfo(1)
    Assert.Equal Array(.SubeKodu, .SubeIsmi, .IsletmeKodu, .IsletmeIsmi, .MerkezMi), Array(3, "İzmir", 1, "Ana İşletme", False)
End With

Refused "k.yeniSirket 0, ""DEMO"", ""sa"", """", ""ADMIN"", ""open-sesame"", 3", 401, "3 No''lu şube için TBLPARAM"

Db.Setting "Software\Kavrin\5.0\Ticari", "SirketKisit", "S30.SIRKET LIKE 'A%'"
Assert.Equal CreateObject("TalvorenX.Kernel").SirketListesi.SirketSayisi, 0
Assert.Equal CreateObject("TalvorenX.SirketInfo").SubeSayisi, -1
