OpenCompany "DOVIZ_TAKIBI = 'E'"

' The collection account's card names the account that receives. A cheque's expense is a movement of its own.
Store "MCEK", "C1", 1000, "T", "TAHSIL"
NewVoucher csCek, "C1"
d.TahsilMasraf = 10
d.GiderHesapKodu = "770-01-001"
d.CariRaporKodu = "R1"
d.CSDOdeme 0
Assert.Equal Movements(), "TAHSIL|-1000|0; BANKA|1000|0; BANKA|-10|0"
Assert.Equal Db.Row("SELECT TARIH, VADE_TARIHI, HKA, HAREKET_TURU, RAPOR_KODU2 FROM TBLCAHAR WHERE CARI_KOD = 'TAHSIL'"), _
    "2026-06-15|2026-06-15|A|K|R1"
Assert.Equal Ledger(), "101-01-002|-1000; 102-01-001|990; 770-01-001|10"
d.CSDOdeme 0
Assert.Equal Balances(), ""
ForgetPostings

' A note arrives less its expense. Naming a creditor moves the amount between two accounts as well.
Store "MSEN", "S1", 500, "E", "TAHSIL"
NewVoucher csSenet, "S1"
d.TahsilMasraf = 5
d.GiderHesapKodu = "770-01-001"
d.BorcCari = "M002"
d.AlacakCari = "S001"
d.CSDOdeme 1
Assert.Equal d.Aciklama, "S1 NO.SEN.TAH."
Assert.Equal Movements(), "TAHSIL|-500|0; BANKA|495|0; M002|500|0; S001|-500|0"
Assert.Equal Ledger(), "101-01-002|-500; 102-01-001|495; 770-01-001|5; 120-01-001|500; 320-01-001|-500"
NewVoucher csSenet, "S1"
d.CSDOdeme 1
Assert.Equal Balances(), ""
ForgetPostings

' A giver that is tracked in dollars has its credit exchanged at the day's rate, whatever accounts the client names.
Db.Run "UPDATE TBLCASABIT SET I_YEDEK1 = 1 WHERE CARI_KOD = 'M001'"
NewVoucher csCek, "C1"
d.DovizKuru = 40
d.TahsilMasraf = -5
d.AlacakCari = "S001"
d.CSDOdeme 0
Assert.Equal d.TahsilMasraf, 0
Assert.Equal Movements(), "TAHSIL|-1000|0; BANKA|1000|0; M001|1000|0; M001|-1000|25"
NewVoucher csCek, "C1"
d.DovizKuru = 50
d.CSDOdeme 0
Assert.Equal Balances(), ""
ForgetPostings

' A rate converts a local paper's amounts, but not those of an account that is kept in local money only.
Db.Run "UPDATE TBLCASABIT SET I_YEDEK1 = 0"
NewVoucher csCek, "C1"
d.DovizTipi = 1
d.DovizKuru = 40
d.AlacakCari = "M003"
d.CSDOdeme 0
Assert.Equal Movements(), "TAHSIL|-1000|25; BANKA|1000|25; M001|1000|0; M003|-1000|25"
NewVoucher csCek, "C1"
d.CSDOdeme 0
Assert.Equal Balances(), ""
