' A line of each side is saved, changed and deleted by itself.
Set s = Login()

Set d = NewLine("c", "M002", "B", 100)
d.Kdv_Oran = 10
d.Fisno = "F7"
d.Aciklama1 = "O'Neill'in masrafı"
Assert.IsTrue d.CDekont(doEkle)
Assert.Equal Db.Row("SELECT DEKONT_NO, SIRA_NO, C_M, YEDEK3, VALORGUN, KAYITYAPANKUL, KAYITTARIHI, ENTEGREFKEY FROM TBLDEKOTRA"), _
             "1|1|C|10|30|ADMIN_QV|2026-06-15|11$00000 A0000000100001CM002"
' The card's thirty days count once.
Assert.Equal Db.Row("SELECT BORC, ALACAK, VADE_TARIHI, BELGE_NO, HAREKET_TURU, ACIKLAMA FROM TBLCAHAR"), _
             "110|0|2026-07-15|A1|K|F7 O'Neill'in masrafı"

' With the number kept, the next lines join the voucher.
d.C_M = "M"
d.Kdv_Oran = 0
d.Yedek3 = 0
Fill d, "679-01-001", "A", 30
d.MDekont doEkle
d.C_M = "B"
Fill d, "BNK01", "A", 20
d.BDekont doEkle
d.C_M = "S"
d.Miktar = 4
Fill d, "K001", "A", 60
d.SDekont doEkle
Assert.Equal Db.Rows("SELECT DEKONT_NO, SIRA_NO FROM TBLDEKOTRA ORDER BY SIRA_NO"), "1|1; 1|2; 1|3; 1|4"
Assert.Equal Db.Row("SELECT KAVHESKODU, BA, TUTAR FROM TBLBNKHESTRA"), "BNK01|A|20"
Assert.Equal Db.Row("SELECT STOK_KODU, STHAR_GCKOD, STHAR_GCMIK, STHAR_NF, FISNO, SIRA FROM TBLSTHAR"), "K001|C|4|15|A/1|4"
' Each line is balanced on the rounding account, where they cancel out.
Assert.Equal Ledger(), "102-01-001|-20; 120-01-001|100; 191-01-002|10; 600-01-001|-60; 679-01-001|-30; 689-01-001|0"
Assert.Equal Db.Rows("SELECT ACIKLAMA FROM TBLMUHFIS WHERE HES_KOD IN ('191-01-002', '679-01-001') ORDER BY HES_KOD"), _
             "O'Neill'in masrafı KDV.; O'Neill'in masrafı"
Db.CheckBooks

' Another account, and then each other side in turn: nothing of the old postings stays.
Set d = LineOf("A", 1, 1)
d.Kod = "S001"
d.CDekont doDuzelt
Assert.Equal AccountMovements(), "S001|110|0"
Assert.Equal Ledger(), "102-01-001|-20; 191-01-002|10; 320-01-001|100; 600-01-001|-60; 679-01-001|-30; 689-01-001|0"
Assert.Equal Db.Row("SELECT DUZELTMEYAPANKUL, KAYITYAPANKUL FROM TBLDEKOTRA WHERE SIRA_NO = 1"), "ADMIN_QV|ADMIN_QV"

Dim station
For Each station In Array("B BNK01 0|2|1", "S K002 0|1|2", "M 770-01-001 0|1|1", "B BNK01 0|2|1", "C M001 1|1|1")
    d.C_M = Split(station)(0)
    d.Kod = Split(station)(1)
    d.kayitDuzelt
    Assert.Equal RowCount("TBLCAHAR") & "|" & RowCount("TBLBNKHESTRA") & "|" & RowCount("TBLSTHAR"), Split(station)(2)
    Db.CheckBooks
Next
Assert.Equal Ledger(), "102-01-001|-20; 120-01-001|100; 191-01-002|10; 600-01-001|-60; 679-01-001|-30; 689-01-001|0"

' Any side operation deletes a line of any side, known by its numbers alone.
Dim lineNumber
For lineNumber = 1 To 4
    Set d = k.yeniDekont(s)
    d.Seri_No = "A"
    d.Dekont_No = 1
    d.Sira_No = lineNumber
    Assert.IsTrue d.MDekont(doSil)
Next
AssertNothingStored
Refused "d.MDekont doSil", 401, "Dekont sistemde bulunamadıDekont No : 1 - Sıra No : 4 - Seri No : A"
Refused "d.CDekont doSil", 500, "Dekont sistemde bulunamadı"
