' A set is a kettle, for 70% of its price, and six glasses.
Db.Run "UPDATE TBLPARAM SET YEDEK16 = 'E'" & _
       " INSERT INTO TBLSTSABIT (STOK_KODU, KDV_ORANI, MUH_DETAYKODU) VALUES ('SET', 20, 1)" & _
       " INSERT INTO TBLSTSABITEK (STOK_KODU) VALUES ('SET') UPDATE TBLSTSABIT SET B_YEDEK7 = 1 WHERE STOK_KODU = 'SET'" & _
       " INSERT INTO TBLSTOKKOLI (KOLISTOK_KODU, BILESENSTOK_KODU, MIKTAR, BILESENOZELFIYAT, ORAN)" & _
       " VALUES ('SET', 'K001', 1, 'E', 70), ('SET', 'K002', 6, 'E', 30)"

Function AddSets(count)
    Set AddSets = AddLine(f, "SET", 0, 200)
    AddSets.STra_GCMIK2 = count
End Function

Set f = NewDocument(ftSFat, "M001", 1)
Set dropped = AddSets(9)
dropped.KarmaKoliIsle
Set head = AddSets(1)
Set book = AddLine(f, "K005", 1, 200)
head.KarmaKoliIsle
Assert.Equal Array(head.Koli_Inc, head.IncKeyNo, f.KalemAdedi), Array(-1, 99999, 7)
Refused "book.KarmaKoliIsle", 700, "Karmakoli olmayan stoklar"
Refused "f.Kalem(1).STra_GCMIK = 5", 700, "özellik değerleri değiştirilemez"
f.Kalem(1).BolgeFark = 1
Refused "f.kalemSil 1", 700, "Karmakoli bileşenleri silinemez."
f.kalemSil 0

head.STra_GCMIK2 = 2
head.KarmaKoliGuncelle
f.kayitYeni
Assert.Equal f.Ust.GENELTOPLAM, 680
Assert.Equal Db.Rows("SELECT L.STOK_KODU, L.STHAR_GCMIK, L.STHAR_NF, ISNULL(H.STOK_KODU, '-') FROM TBLSTHAR L" & _
                     " LEFT JOIN TBLSTHAR H ON H.INCKEYNO = L.L_YEDEK9 ORDER BY L.SIRA"), _
             "SET|0|200|-; K001|2|140|SET; K002|12|10|SET; K005|1|200|-"
Db.CheckBooks
f.kayitSil
AssertEmptyBooks
