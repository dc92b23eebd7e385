' General expenses of 300 in March, shared out by the definitions of slip 1: half and half, or one to three.
Db.AddSample
Db.Run "INSERT INTO TBLMUHMAS (AY_KODU, MAS_FISNO, FISTIP) VALUES (3, 'E1', 'M')"
Db.Run "INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, BA, TUTAR, SUBE_KODU) VALUES " & _
       "(3, 'E1', 1, '770-01-001', '2026-03-10', '1', 300, 0), (3, 'E1', 2, '100-01-001', '2026-03-10', '2', 300, 0)"
Db.Run "INSERT INTO DAGITIM (ISLEMSIRANO, FISNO, KAYNAKKODU, DAGITIMKODU, ALACAKKODU, ORAN, MIKTAR) VALUES " & _
       "(1, '000000000000001', '770-01-001', '153-01-001', '770-01-001', 50, 1), " & _
       "(2, '000000000000001', '770-01-001', '191-01-001', '770-01-001', 50, 3)"
Set s = Login()

' Numbers are filled with zeros to 15; an empty bound leaves the one before.
Set d = k.yeniMaliyet(s, mtDagitimFisiOlusturma)
Assert.Equal Array(d.Fisno, d.DagitimTuru, d.ProjeKoduKontYapilsin), Array("", dftOransal, False)
d.Fisno = "" : Assert.Equal d.Fisno, "000000000000000"
d.Fisno = "1234567890123456" : Assert.Equal d.Fisno, "1234567890123456"
d.BasDagFisNo = "1" : d.BasDagFisNo = "" : Assert.Equal d.BasDagFisNo, "000000000000001"
d.BitDagFisNo = "1"

d.Fisno = "D3" : d.FisTarih = #2026-03-31# : d.FisAciklama = "Servis"
d.Calistir
Assert.Equal Ledger(), "100-01-001|-300; 153-01-001|150; 191-01-001|150; 770-01-001|0"

' That voucher has shared the balance out; without it, by quantity into another.
Db.Run "DELETE FROM TBLMUHFIS WHERE FISNO = '0000000000000D3' DELETE FROM TBLMUHMAS WHERE MAS_FISNO = '0000000000000D3'"
d.Fisno = "D4" : d.DagitimTuru = dftMiktarsal
d.Calistir
Assert.Equal Db.Rows("SELECT HES_KOD, BA, TUTAR FROM TBLMUHFIS WHERE FISNO = '0000000000000D4' ORDER BY SIRA"), _
             "153-01-001|1|75; 770-01-001|2|75; 191-01-001|1|225; 770-01-001|2|225"
