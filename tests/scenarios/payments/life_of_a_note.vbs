OpenCompany "YEDEK20 = 'E'"
Db.Run "UPDATE MSENPAR SET SC_TAHTEMC_CARIDEN = 'E'"
Const Received = "120-01-001|-500; 121-01-001|500; M002|-500"
Const Pledged = "120-01-001|-500; 121-01-002|500; M002|-500; SENTEM|500"

Dim note
note = NewPaper(csMSEN, ektCekSenAlma, "M002", "", 500)
Assert.Equal Balances(), Received

GiveOut csMSEN, ektCekSenVerme, note, "S002"
Assert.Equal Balances(), "120-01-001|-500; 320-01-001|500; M002|-500; S002|500"
DeleteGivingSlip csMSEN, "V00000000000001"
Assert.Equal Balances(), Received

' The bank holds it as collateral, and collects it.
GiveOut csMSEN, ektCekSenTeminat, note, "SENTEM"
Assert.Equal Balances(), Pledged
NewVoucher csSenet, note
d.VirmanHesapKodu = "BNK01"
d.CSDOdeme csMSEN
Assert.Equal Balances(), "102-01-001|500; 120-01-001|-500; BNK01|500; M002|-500"
Assert.Equal Db.Row("SELECT DEKONT_PRGNO, CEKSENTIP, SC_YERI, SC_ALB_NO, SC_VERB_NO FROM TBLCEKSENDEK"), _
    "3|3|E|A00000000000001|V00000000000002"
Db.CheckBooks

NewVoucher csSenet, note
d.CSDOdeme csMSEN
Assert.Equal Balances(), Pledged
DeleteGivingSlip csMSEN, "V00000000000002"
Assert.Equal Balances(), Received

' One of our own is given, paid, and unpaid again.
ForgetPostings
note = NewPaper(csBSEN, ektCekSenVerme, "", "S001", 300)
NewVoucher csSenet, note
d.C_M = "M"
d.Banka_Kodu = "102-01-001"
d.BCSDOdeme 1
Assert.Equal Balances(), "102-01-001|-300; 320-01-001|300; S001|300"
d.BCSDOdeme 1
Assert.Equal Balances(), "320-01-001|300; 321-01-001|-300; S001|300"
