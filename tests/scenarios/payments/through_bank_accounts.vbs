OpenCompany "YEDEK20 = 'E', YEDEK15 = 'E', DOVIZ_TAKIBI = 'E'"

' A cheque at collection is paid, less an expense.
Store "MCEK", "C1", 1000, "T", "CEKTAH"
NewVoucher csCek, "C1"
d.Dekont_Tarihi = #2026-06-12#
d.Fisno = "F7"
d.VirmanHesapKodu = "BNK01"
d.TahsilMasraf = 10
d.GiderHesapKodu = "770-01-001"
Assert.IsTrue d.CSDOdeme(0)
Assert.Equal d.Tutar & " " & d.BankaBorcBedel, "1000 990"
Assert.Equal Db.Row("SELECT SC_SONDUR, SC_ODETRH FROM TBLMCEK"), "O|2026-06-12"
Assert.Equal BankMovements(), "CEKTAH|-1000|0; BNK01|1000|0; BNK01|-10|0"
Assert.Equal Db.Rows("SELECT HARTURU, TARIH, BELGENO, ACIKLAMA, ENTEGREFKEY FROM TBLBNKHESTRA WHERE KAVHESKODU = 'BNK01' ORDER BY INCKEYNO"), _
    "4|2026-06-12|F7|C1 NO.ÇEK TAH.|11$00000 A000000010000000000000C1; 6|2026-06-12|F7|C1 NOLU ÇEK MASRAFI|11$00000 A000000010000000000000C1M"
Assert.Equal Ledger(), "101-01-002|-1000; 102-01-001|990; 770-01-001|10"
Assert.Equal Movements(), ""
Assert.Equal Db.Row("SELECT SERI_NO, DEKONT_NO, DEKONT_PRGNO, CEKSENTIP, TERSISLEM, DEKTUTAR, BANKABORCBEDELI, SC_SONDUR, SC_CIKTRH FROM TBLCEKSENDEK"), _
    "A|1|6|1|H|1000|990|B|2026-06-10"

' The number alone takes it back.
Set d = k.yeniCSDekont(s, csCek)
d.SC_NO = "C1"
Assert.IsTrue d.CSDOdeme(0)
Assert.Equal Db.Row("SELECT SERI_NO, DEKONT_NO, ISLEM_TARIHI, DEKONTACIK FROM TBLCEKSENDEK WHERE TERSISLEM = 'E'"), _
    "A|2|2026-06-15|C1 NO.ÇEK TAH. TERS İŞLEM"
Assert.Equal State("MCEK"), "B"
Assert.Equal Balances(), ""

' The same object pays it once more.
d.CSDOdeme 0
Assert.Equal d.Aciklama, "C1 NO.ÇEK TAH."
Assert.Equal State("MCEK"), "O"
ForgetPostings

' A note of 1,000 dollars with the cheque's number gains 50 when it is paid; its expense is 2 dollars.
Store "MSEN", "C1", 30000, "T", "SENUSD"
Db.Run "UPDATE TBLMSEN SET DOVTIP = 1, DOVTUT = 1000"
NewVoucher csSenet, "C1"
d.VirmanHesapKodu = "BNKUSD"
d.DovizKuru = 30.05
d.TahsilMasraf = 60.1
d.GiderHesapKodu = "770-01-001"
d.CSDOdeme 1
Assert.Equal d.KURFARKI, 50
Assert.Equal Db.Row("SELECT SC_SONDUR, KURFARKI, YEDEK4 FROM TBLMSEN"), "O|50|30.05"
Assert.Equal BankMovements(), "SENUSD|-30050|1000; BNKUSD|30050|1000; BNKUSD|-60.1|2; SENUSD|50|0"
Assert.Equal Ledger(), "121-01-002|-30050; 102-01-001|29989.9; 121-01-002|50; 646-01-001|-50; 770-01-001|60.1"
Assert.Equal Db.Row("SELECT DOVIZTIP, DOVIZTUT FROM TBLMUHFIS WHERE HES_KOD = '102-01-001'"), "1|998"

' The reversal follows the note's voucher, not the cheque's. The note keeps its new value.
NewVoucher csSenet, "C1"
d.CSDOdeme 1
Assert.Equal d.VirmanHesapKodu & " " & d.Tutar & " " & d.KURFARKI, "BNKUSD 30050 0"
Assert.Equal Balances(), "121-01-002|50; 646-01-001|-50; SENUSD|50"

' Paid at a lower rate it loses; a difference of a few kuruş is none.
ForgetPostings
NewVoucher csSenet, "C1"
d.VirmanHesapKodu = "BNKUSD"
d.DovizKuru = 30
d.CSDOdeme 1
Assert.Equal Ledger(), "121-01-002|-30000; 102-01-001|30000; 121-01-002|-50; 656-01-001|50"
d.CSDOdeme 1
d.DovizKuru = 30.00005
d.CSDOdeme 1
Assert.Equal Db.Row("SELECT SC_SONDUR, KURFARKI FROM TBLMSEN"), "O|0"
