SaveDocument ftSFat, "M001", 1, "K001", 1, 100
Set f = Loaded(ftSFat, "M001", 1)

Refused "f.Kopyala No(1), False, False, False, True", 700, "(Acik)Numaranız tanımsız !.." & vbCrLf
Forbid "TBLCAHAR"
Refused "f.Kopyala No(2), False, False, False, True", 700, "forbidden"
Allow "TBLCAHAR"
Assert.Equal Array(Headers(), f.Ust.FATIRS_NO), Array("1|01|M001|120", No(1))
f.Kopyala No(2), False, False, False, True
Assert.Equal Array(Movements(), f.Ust.FATIRS_NO), Array("M001|120|0; M001|120|0", No(2))
Db.CheckBooks

Refused "f.NumaraDegistir No(1), """", False", 700, "Numaranız tanımsız"
f.NumaraDegistir "13", "", False
Assert.Equal f.Ust.FATIRS_NO, "000000000000013"
Refused "f.KodDegistir ""YOK"", """", False, False, False", 700, "Cari kodunuz tanımsız !.."
f.KodDegistir "M002", "", False, False, False
Assert.Equal Headers(), "1|01|M001|120; 1|13|M002|120"
Assert.Equal Movements(), "M001|120|0; M002|120|0"
Assert.Equal Ledger(), "120-01-001|240; 391-01-001|-40; 600-01-001|-200"
