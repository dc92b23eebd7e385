' A voucher of all four sides is completed, changed and deleted as a whole.
Set s = Login()
Set d = k.yeniDekomas(s)
Add d, dekCari, "M002", "A", 1000
Add d, dekBanka, "BNK01", "B", 700
Add d, dekMuhasebe, "770-01-001", "B", 100
Add(d, dekStok, "K001", "B", 200).Miktar = 5
' The series may come after the lines, and have three letters.
d.Seri_No = "ABC"
d.S_Yedek1 = "not"
Assert.IsTrue d.Tamamla()

Assert.Equal Db.Row("SELECT SERI_NO, DEKONT_NO, MUH, DEGISTI, S_YEDEK1, CAST(D_YEDEK1 AS DATE) FROM TBLDEKOMAS"), "ABC|1|1|0|not|2026-06-15"
Assert.Equal Db.Row("SELECT ENTEGREFKEY FROM TBLDEKOTRA WHERE SIRA_NO = 2"), "11$00000ABC0000000100002BBNK01"
Assert.Equal Db.Row("SELECT ALACAK, VADE_TARIHI FROM TBLCAHAR"), "1000|2026-07-15"
Assert.Equal Ledger(), "102-01-001|700; 120-01-001|-1000; 153-01-001|200; 770-01-001|100"
Refused "d.Tamamla", 700, "Verilen seri-dekont numarası sistemde kayıtlıdır."

Assert.IsTrue d.BelgeGetir("ABC", 1)
Assert.Equal d.Muh, 1
d.kalemSil 2
Assert.Equal d.KalemAdedi, 3
Assert.Equal d.Kalem(2).Kod, "K001"
d.Kalem(0).Kod = "S001"
d.Kalem(1).Sira_No = 4
Add d, dekMuhasebe, "656-01-001", "B", 100
d.Tamamla
d.Tamamla
Assert.Equal Db.Rows("SELECT SIRA_NO, KOD FROM TBLDEKOTRA ORDER BY SIRA_NO"), "1|S001; 2|BNK01; 4|K001; 5|656-01-001"
Assert.Equal AccountMovements(), "S001|0|1000"
Assert.Equal Db.Rows("SELECT FISNO, STHAR_GCMIK FROM TBLSTHAR"), "ABC/1|5"
Assert.Equal Ledger(), "102-01-001|700; 153-01-001|200; 320-01-001|-1000; 656-01-001|100"
Db.CheckBooks

' Changing or deleting one of its lines alone leaves the others posted.
Dim line
Set line = LineOf("ABC", 1, 5)
line.Kod = "770-01-001"
line.MDekont doDuzelt
Assert.Equal Ledger(), "102-01-001|700; 153-01-001|200; 320-01-001|-1000; 770-01-001|100"
line.kayitSil
Assert.Equal Ledger(), "102-01-001|700; 153-01-001|200; 320-01-001|-1000; 689-01-001|100"
Db.CheckBooks

d.BelgeGetir "ABC", 1
d.TumKalemleriSil
Db.Run "UPDATE TBLBNKHESSABIT SET KILIT = 'E'"
Refused "d.Tamamla", 700, "BNK01: Banka hesap kodu kilitli!..."
Assert.Equal RowCount("TBLDEKOTRA") & AccountMovements(), "3S001|0|1000"
Db.Run "UPDATE TBLBNKHESSABIT SET KILIT = 'H'"
d.Tamamla
AssertNothingStored

' Currency, VAT, withholding and the levy.
Db.Run "UPDATE TBLDEKPRM SET ST_KOD = '360-01-001', SF_KOD = '321-01-001'"
Db.Run "UPDATE TBLDEKOPRM SET YEDEK8 = 'E'"
Set d = k.yeniDekomas(s)
Assert.Equal d.YeniNumaraAl("B"), 1
Set line = Add(d, dekMuhasebe, "770-01-001", "B", 1000)
line.Kdv_Oran = 20
line.Yedek4 = 150
line.Yedek5 = 10
Set line = Add(d, dekCari, "M003", "A", 1040)
line.DovTL = "D"
line.DOVTIP = 1
line.DOVTUT = 26
d.Tamamla
Assert.Equal Ledger(), "120-01-002|-1040; 191-01-001|200; 321-01-001|-10; 360-01-001|-150; 770-01-001|1000"
Assert.Equal Db.Row("SELECT DOVIZ_TURU, DOVIZ_TUTAR FROM TBLCAHAR"), "1|26"
