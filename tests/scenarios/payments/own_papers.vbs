OpenCompany ""
Store "BCEK", "K1", 1000, "C", "S001"
Store "BSEN", "N1", 500, "C", "S001"
Db.Run "UPDATE TBLBCEK SET SC_VERENK = 'CEKHES', RAPOR_KODU = 'XY'"

Sub Prepare(table, number, side, payer)
    NewVoucher table, number
    d.C_M = side
    d.Banka_Kodu = payer
End Sub

' Pays the paper, and takes that back.
Sub Pays(table, number, side, payer, expectedMovements, expectedLedger)
    Prepare table, number, side, payer
    Assert.IsTrue d.BCSDOdeme(table)
    Assert.Equal Movements(), expectedMovements
    Assert.Equal Ledger(), expectedLedger
    Assert.Equal State(Array("BCEK", "BSEN")(table)), "O"
    d.BCSDOdeme table
    Assert.Equal Balances() & State("BCEK") & State("BSEN"), "BB"
    ForgetPostings
End Sub

Pays 1, "N1", "C", "BANKA", "BANKA|-500|0", "102-01-001|-500; 321-01-001|500"
Pays 1, "N1", "M", "102-01-001", "", "102-01-001|-500; 321-01-001|500"
Pays 0, "K1", "C", "BANKA", "BANKA|-1000|0", "102-01-001|-1000; 103-01-001|1000"
Pays 0, "K1", "M", "102-01-001", "", "102-01-001|-1000; 103-01-001|1000"
Pays 0, "K1", "", "102-01-001", "", "102-01-001|-1000; 103-01-001|1000"

' Cheques that name the account they are drawn on.
Db.Run "UPDATE BCEKPAR SET BANKA_KOD = 'E'"
Pays 0, "K1", "C", "BANKA", "CEKHES|1000|0; BANKA|-1000|0", "103-01-002|1000; 102-01-001|-1000"
Pays 0, "K1", "M", "102-01-001", "CEKHES|1000|0", "103-01-002|1000; 102-01-001|-1000"
Db.Run "UPDATE BCEKPAR SET BANKA_KOD = 'H'"

' Without a date it is paid today. An exchange difference is a loss, and a gain when it is taken back.
Prepare 0, "K1", "C", "BANKA"
d.KURFARKI = 12
d.Fisno = "F1"
d.BCSDOdeme 0
Assert.Equal Db.Row("SELECT TARIH, VADE_TARIHI, BELGE_NO, RAPOR_KODU, HAREKET_TURU, ENT_REF_KEY FROM TBLCAHAR"), _
    "2026-06-15|2026-06-15|F1|X|H|11BANKA06126061510:0:0"
Assert.Equal Db.Row("SELECT DISTINCT TARIH FROM TBLMUHFIS"), "2026-06-15"
Assert.Equal Ledger(), "102-01-001|-1000; 103-01-001|1000; 103-01-001|-12; 656-01-001|12"
d.Islem_Tarihi = #2026-06-20#
d.BCSDOdeme 0
Assert.Equal Balances(), "646-01-001|-12; 656-01-001|12"
Assert.Equal Db.Row("SELECT SC_ODETRH FROM TBLBCEK"), "2026-06-20"
ForgetPostings

Refused "d.BCSDOdeme csBSEN", 203, "Sadece Borç Çek (tablo=0)"
Refused "d.BCSDOdeme 1", 401, "'K1' numaralı evrak bulunamadı"
Prepare 0, "K1", "C", "YOK" : Refused "d.BCSDOdeme 0", 401, "<YOK> cari kaydı tanımsız."
Prepare 0, "K1", "M", "YOK" : Refused "d.BCSDOdeme 0", 401, "<YOK> kodu MUPLAN üzerinde tanımsız."
Prepare 0, "K1", "C", "M003" : Refused "d.BCSDOdeme 0", 203, "Cari ile evrak döviz tipi uyumsuz..."

Prepare 1, "N1", "C", "BANKA"
Db.Run "UPDATE TBLCASABIT SET M_KOD = NULL WHERE CARI_KOD = 'BANKA'"
Refused "d.BCSDOdeme 1", 700, "Muhasebe kodu geçersiz..."
Db.Run "UPDATE TBLCASABIT SET C_YEDEK1 = 'C' WHERE CARI_KOD = 'BANKA'"
Refused "d.BCSDOdeme 1", 700, "Cari kayıt kilitli."
Assert.Equal Movements() & Ledger() & State("BSEN"), "B"

' A protested paper was never paid, so there is nothing to take back.
Db.Run "UPDATE TBLBSEN SET SC_SONDUR = 'P'"
Refused "d.BCSDOdeme 1", 203, "Protestolu"

' A kind that is not posted leaves only its exchange difference in the ledger, against the paying account.
Db.Run "UPDATE TBLPARAM SET BCEK_ENT = 'H'"
Set s = Login()
Prepare 0, "K1", "M", "102-01-001"
d.KURFARKI = -12
d.BCSDOdeme 0
Assert.Equal Ledger(), "102-01-001|12; 646-01-001|-12"
