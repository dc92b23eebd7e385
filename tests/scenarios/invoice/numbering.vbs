SetParameters "FATURADA_SERI_VARMI = 'E'"
Set f = k.yeniFatura(Session(), ftSFat)
Assert.Equal f.YeniNumara("A"), No(1)
Assert.Equal f.NoArtiBir(No(99)), No(100)
Refused "f.YeniNumara """"", 203, "Seri"

SaveDocument ftSFat, "M001", 7, "K001", 1, 100
f.YeniNumara "A", number
Assert.Equal number, No(8)
Assert.Equal f.YeniNumara("B"), "B00000000000001"

' A sale's number is taken whatever the customer, unless it may give way.
Set f = NewDocument(ftSFat, "M002", 7)
AddLine f, "K001", 1, 100
Refused "f.kayitYeni", 402, No(7) & " Nolu Evrak Daha önceden kaydedilmiş"
f.KayitliNumaraOtomatikGuncellensin = True
f.kayitYeni
Assert.Equal Array(f.Ust.FATIRS_NO, Session().SonFaturaNo(ftSFat)), Array(No(8), No(8))

' Two suppliers may use the same one.
SaveDocument ftAFat, "S001", 7, "K001", 1, 60
SaveDocument ftAFat, "S002", 7, "K001", 1, 60
Refused "SaveDocument ftAFat, ""S002"", 7, ""K001"", 1, 60", 402, "kaydedilmiş"

Set f = NewDocument(ftSFat, "M001", 20)
AddLine f, "K001", 1, 100
f.SonNumaraYazilsin = False
f.kayitYeni
Assert.Equal f.YeniNumara("A"), No(9)
f.SonNumaraKaydet
Assert.Equal f.YeniNumara("A"), No(21)

f.Ust.FATIRS_NO = "A123"
f.OnIzlemeIcinHesapla
Refused "f.kayitYeni", 204, "15 karakter uzunluğunda"
' A longer one is refused too, not cut to fit.
f.Ust.FATIRS_NO = "A" & String(17, "0") & "1"
Refused "f.kayitYeni", 204, "15 karakter uzunluğunda"
f.Ust.FATIRS_NO = ""
f.kayitYeni
Assert.Equal f.Ust.FATIRS_NO, "000000000000001"
