' March: slip W1 takes two of K001 at 30 into general expenses; branch 0 sends ten of K001 at 5 to branch 1 on T1,
' which takes them in at 6.
Db.AddSample
Db.Run "INSERT INTO MASRAF (MKOD, ACIKLAMA) VALUES ('M1', 'Kırtasiye')"
Db.Run "INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN, MERKEZMI) VALUES (1, 1, 'Şube', 'H')"
Db.Run "INSERT INTO TBLSTMUHDETAY (SUBE_KODU, MUH_DETAYKOD, ALIS_HESABI) VALUES (1, 1, '153-01-001')"
Db.Run "INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_TARIH, STHAR_HTUR, STHAR_GCKOD, STHAR_FTIRSIP, FISNO, " & _
       "STHAR_SIP_TURU, STHAR_GCMIK, STHAR_IAF, STHAR_NF, MUH_KODU, EKALAN, C_YEDEK6) VALUES " & _
       "(0, 'K001', '2026-03-12', 'C', 'C', 'A', 'W1', 'M', 2, 30, 30, '770-01-001', 'M1', 'X'), " & _
       "(0, 'K001', '2026-03-12', 'B', 'C', '8', 'T1', '', 10, 5, 5, '', '', ''), " & _
       "(1, 'K001', '2026-03-12', 'B', 'G', '9', 'T1', '', 10, 6, 6, '', '', '')"
Set s = Login()

Set slips = k.yeniMaliyet(s, mtAmbFisMuhasebelestir)
Assert.Equal Array(slips.Ay, slips.Gun, slips.AmbFisNoKirilimliAktar, slips.HesapTipi), Array("", 0, False, hsAlHes)
slips.Ay = "3" : slips.Yil = "2026" : slips.AmbFisNoKirilimliAktar = True
slips.Calistir
Assert.Equal Ledger(), "153-01-001|-60; 770-01-001|60"
' The key begins with the session's module.
Assert.Equal Db.Rows("SELECT DISTINCT ENTEGREFKEY FROM TBLMUHFIS"), "1002026300000AMBARMUH"

' A day outside the month's range is refused before anything is posted.
slips.Gun = 300
Assert.Fails "slips.Calistir", "Gün 0 ile 255 arasında olmalı"

Set transfers = k.yeniMaliyet(s, mtDepTransMuhasebelestir)
Refused "transfers.FarkTransferMuhKodu = ""770""", 199, "770"
Assert.Equal transfers.FarkTransferMuhKodu, ""
transfers.FarkTransferMuhKodu = "770-01-001"
transfers.YilKodu = "2026" : transfers.AyKodu = "3"
transfers.Calistir
Assert.Equal Ledger(), "153-01-001|-50; 770-01-001|50"
Assert.Equal Db.Rows("SELECT ENTEGREFKEY, COUNT(*) FROM TBLMUHFIS GROUP BY ENTEGREFKEY ORDER BY 1"), _
             "1002026300000AMBARMUH|2; 100202630DEPTRANSMUH|4"
