AddWarehouses
Db.Run "UPDATE TBLPARAM SET YEDEK12 = 'E'" & _
       " UPDATE TBLSTSABIT SET GIRIS_SERI = 'E', CIKIS_SERI = 'E' WHERE STOK_KODU IN ('K001', 'K002')"

Function Serials(code)
    Serials = Db.Rows("SELECT H.STOK_KODU, S.SERI_NO, S.GCKOD, S.DEPOKOD, S.MIKTAR FROM TBLSERITRA S" & _
                      " JOIN TBLSTHAR H ON H.INCKEYNO = S.STRA_INC WHERE H.FISNO = '" & No(code) & "' ORDER BY 2, 3")
End Function

Set f = NewDocument(ftAFat, "S001", 1)
Set towels = AddLine(f, "K003", 1, 30)
Set glasses = AddLine(f, "K002", 3, 12)
Set kettles = AddLine(f, "K001", 2, 60)
Refused "kettles.SeriEkle ""C1"", """", """", """", 1", 700, "depo kodu ataması"
towels.DEPO_KODU = 1: glasses.DEPO_KODU = 1: kettles.DEPO_KODU = 1
Refused "towels.SeriEkle ""H1"", """", """", """", 1", 700, "Seri takibi kapalı"
Refused "f.kayitYeni", 203, "seri bilgisi girilmesi zorunludur"
Assert.IsTrue kettles.SeriOku(0) Is Nothing

glasses.SeriEkle "B1", "", "", "", 3
Assert.Equal kettles.SeriEkle("C2", "", "", "", 5), 0
Assert.Equal kettles.SeriEkle("C1", "", "", "", 1), 0
Refused "f.kayitYeni", 203, "Kalem miktarı ile seri miktarı uyumsuz."
Assert.Equal kettles.SeriEkle("C2", "", "çizik", "", 1), 1
Refused "kettles.SeriEkle ""  "", """", """", """", 1", 700, "Seri kodu boş geçilemez."
Refused "kettles.SeriSil 2", 700, "List index out of bounds (2)"
Assert.Equal Array(kettles.SeriSayisi, kettles.SeriOku(1).Aciklama1, kettles.SeriOku(2).Seri1), Array(2, "çizik", "")

' They stay with their lines through a removal, a sort and a save that fails.
f.kalemSil 0
f.Siralama = "K"
Forbid "TBLSERITRA"
Refused "f.kayitYeni", 502, "forbidden"
AssertEmptyBooks
Allow "TBLSERITRA"
f.kayitYeni
Assert.Equal Db.Rows("SELECT SIRA, STOK_KODU FROM TBLSTHAR ORDER BY SIRA"), "1|K001; 2|K002"
Assert.Equal Serials(1), "K002|B1|G|1|3; K001|C1|G|1|1; K001|C2|G|1|1"

Set f = Loaded(ftAFat, "S001", 1)
Assert.Equal f.Kalem(0).SeriOku(1).Aciklama1, "çizik"
f.Kalem(0).SeriSil 0
f.Kalem(0).SeriEkle "C3", "D3", "", "son", 1
f.KayitliNumaraOtomatikGuncellensin = True
f.kayitYeni
Assert.Equal Serials(1), "K002|B1|G|1|3; K001|C2|G|1|1; K001|C3|G|1|1"
With Loaded(ftAFat, "S001", 1).Kalem(0)
    Assert.Equal Array(.SeriOku(0).Seri1, .SeriOku(0).Aciklama1, .SeriOku(1).Seri2, .SeriOku(1).Aciklama2), _
                 Array("C2", "çizik", "D3", "son")
End With

Set move = NewDocument(ftLokalDepo, "", 2)
With AddLine(move, "K001", 1, 60)
    .DEPO_KODU = 1
    .Gir_Depo_Kodu = 2
    .SeriEkle "C2", "", "", "", 1
    Assert.Equal .SeriOku(0).HareketTip, 3
End With
move.kayitYeni
Assert.Equal Serials(2), "K001|C2|C|1|1; K001|C2|G|2|1"

move.kayitSil
f.kayitSil
AssertEmptyBooks
