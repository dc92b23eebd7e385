AddWarehouses
Db.Run "INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN, MERKEZMI) VALUES (1, 1, 'Şube', 'H')" & _
       " INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU) VALUES (3, 1)"
SetParameters "SATIS_DEPO_KODU = 'E'"

Set f = NewDocument(ftDepo, "M001", 1)
With f.Ust
    .CARI_KOD2 = "M002"
    .AMBHARTUR = htDepolar
    .GCKOD_GIRIS = 1
    .TopDepo = 1
    .TopGirDepo = 3
End With
AddLine f, "K001", 4, 60
f.kayitYeni
Assert.Equal Db.Rows("SELECT SUBE_KODU, DEPO_KODU, STHAR_GCKOD, STHAR_GCMIK FROM TBLSTHAR ORDER BY 1"), "0|1|C|4; 1|3|G|4"
Db.CheckBooks

Loaded(ftDepo, "M001", 1).kayitSil
AssertEmptyBooks
