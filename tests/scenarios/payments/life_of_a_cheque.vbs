OpenCompany ""
Const Received = "101-01-001|1000; 120-01-001|-1000; M001|-1000"
Const AtCollection = "101-01-002|1000; 120-01-001|-1000; M001|-1000"

Function Risk()
    Risk = Db.Row("SELECT CARISK FROM TBLCASABIT WHERE CARI_KOD = 'M001'")
End Function

Dim cheque
cheque = NewPaper(csMCEK, ektCekSenAlma, "M001", "", 1000)
Assert.Equal Balances(), Received
NewVoucher csCek, cheque
Refused "d.CSDOdeme csMCEK", 203, "Tahsil - Teminat dışında"

' Endorsed to a supplier it is not ours to collect; the supplier hands it back.
GiveOut csMCEK, ektCekSenVerme, cheque, "S001"
Assert.Equal Balances(), "120-01-001|-1000; 320-01-001|1000; M001|-1000; S001|1000"
Refused "d.CSDOdeme csMCEK", 203, "Tahsil - Teminat dışında"
DeleteGivingSlip csMCEK, "V00000000000001"
Assert.Equal Balances(), Received

' It goes to collection, which the ledger alone follows, and is paid on its day.
GiveOut csMCEK, ektCekSenTahsil, cheque, "101-01-002"
Assert.Equal Balances(), AtCollection
Assert.Equal Db.Row("SELECT SC_VERYCM FROM TBLMCEK"), "H"
d.Dekont_Tarihi = #2026-07-15#
d.VirmanHesapKodu = "102-01-001"
d.TahsilMasraf = 7.5
d.GiderHesapKodu = "770-01-001"
d.CSDOdeme csMCEK
Assert.Equal Balances(), "102-01-001|992.5; 120-01-001|-1000; 770-01-001|7.5; M001|-1000"
Assert.Equal Risk(), "0"
Db.CheckBooks

' The slip cannot go while the payment stands.
Assert.Fails "DeleteGivingSlip csMCEK, ""V00000000000002""", "beklemede olmayan evrak"
Assert.Equal State("MCEK"), "O"

NewVoucher csCek, cheque
d.CSDOdeme csMCEK
Assert.Equal Balances(), AtCollection
Assert.Equal Risk(), "1000"
DeleteGivingSlip csMCEK, "V00000000000002"
Assert.Equal Balances(), Received

' One of our own is given, paid, and unpaid again.
ForgetPostings
cheque = NewPaper(csBCEK, ektCekSenVerme, "", "S001", 400)
NewVoucher csCek, cheque
d.C_M = "C"
d.Banka_Kodu = "BANKA"
d.BCSDOdeme 0
Assert.Equal Balances(), "102-01-001|-400; 320-01-001|400; BANKA|-400; S001|400"
d.BCSDOdeme 0
Assert.Equal Balances(), "103-01-001|-400; 320-01-001|400; S001|400"
