' With the bank module, collection and collateral are bank accounts, and our cheques are drawn on one.
Db.Run "UPDATE TBLPARAM SET YEDEK20 = 'E' UPDATE BCEKPAR SET BANKA_KOD = 'E'"
Db.Run "UPDATE MCEKPAR SET SC_TAHTEMC_CARIDEN = 'E'"
Db.Run "UPDATE MSENPAR SET SC_TAHTEMC_CARIDEN = 'E', SC_CARIDETAY = 'E', SC_MUHDETAY = 'E'"
Dim kind, before
For Each kind In Array(csMCEK, csMSEN)
    NewSlip kind
    Take "M002", 100, 2
    Take "M002", 300, 10
    Save ektCekSenAlma
Next
Assert.Equal Movements("ALACAK, ACIKLAMA, ODEME_GUNU, F9SC, HAREKET_TURU"), _
             "400|ÇEKLERİNİZ|8|6|G; 100|SENETİNİZ|2|0|E; 300|SENETİNİZ|10|0|E"
Assert.Equal Db.Rows("SELECT HES_KOD, BA FROM MUHFIS WHERE ACIKLAMA = 'Öztürk Yapı SEN.NO:" & No("S2") & "' ORDER BY 1"), _
             "120-01-001|2; 121-01-001|1"
before = Books()

NewSlip csMCEK
Give No("C1"), "CEKTAH"
Give No("C2"), "CEKTAH"
Refused "Save ektCekSenTeminat", NotSaved, "Banka Hesap Kodu tanımsız."
Save ektCekSenTahsil
NewSlip csMSEN
Give No("S1"), "SENTEM"
Give No("S2"), "SENTEM"
Save ektCekSenTeminat
Assert.Equal Db.Rows("SELECT DISTINCT SC_YERI, SC_VERYCM FROM MSEN"), "E|E"

NewSlip csBCEK
Issue "S001", 50, 5
Refused "Save ektCekSenVerme", NotSaved, "Tanımsız banka hesap kodu"
paper.SC_VERENK = "BNK01"
Save ektCekSenVerme
Assert.Equal BankMovements("ACIKLAMA, DAY(VADETARIH)"), _
             "CEKTAH|B|400|ÇEKLERİMİZ|23; SENTEM|B|100|SENETİMİZ|17; SENTEM|B|300|SENETİMİZ|25; BNK01|A|50|ÇEKİMİZ|20"
Assert.Equal Ledger(), "101-01-002|800; 102-01-001|-50; 120-01-001|-800; 320-01-001|50"

Db.Run "UPDATE TBLBNKHESSABIT SET KILIT = 'E' WHERE KAVHESKODU = 'CEKTAH'"
Assert.Fails "DeleteSlip csMCEK, Giving, ""V1""", "CEKTAH kodlu banka hesabı kilitli."
Db.Run "UPDATE TBLBNKHESSABIT SET KILIT = 'H'"
For Each kind In Array(csMCEK, csMSEN, csBCEK)
    DeleteSlip kind, Giving, "V1"
Next
Assert.Equal Books(), before
