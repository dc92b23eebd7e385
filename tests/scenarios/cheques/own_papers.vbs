' The company has one ledger account for all suppliers, and keeps its bank as a current account.
Db.Run "UPDATE TBLPARAM SET MUH_SATD = 'H' UPDATE BCEKPAR SET BANKA_KOD = 'E', SADECE_TL = 'E'"
Db.Run "INSERT INTO TBLCASABIT (CARI_KOD, CARI_TIP, CARI_ISIM, M_KOD) VALUES ('BANKA', 'D', 'Banka', '102-01-001')"
Dim before
before = Books()

NewSlip csBSEN
Issue "S002", 700, 30
Refused "Save ektCekSenAlma", NotSaved, "Borç Çek / Senet alınamaz"
Refused "Save ektCekSenTahsil", NotSaved, "tahsil veya teminata verilemez"
Save ektCekSenVerme
Assert.Equal Db.Row("SELECT SC_NO, SC_VERB_NO, SC_YERI, SC_VERYCM, CIKIS_BORDRO FROM BSEN WHERE SC_GIRTRH IS NULL"), _
             No("N1") & "|" & No("V1") & "|C|E|E"
Assert.Equal Ledger(), "320-01-001|700; 321-01-001|-700"

' A refund to a customer, whose card names the account.
NewSlip csBCEK
Issue "M002", 40, 3
Refused "Save ektCekSenVerme", NotSaved, "Veren, CASABIT tablosunda tanımsız"
paper.SC_VERENK = "BANKA"
Save ektCekSenVerme
Assert.Equal Movements("CARI_KOD, BORC, ALACAK, ACIKLAMA, HAREKET_TURU"), _
             "S002|700|0|SENETLERİMİZ|F; M002|40|0|ÇEKLERİMİZ|H; BANKA|0|40|ÇEKİMİZ|H"
Assert.Equal Ledger(), "102-01-001|-40; 120-01-001|40; 320-01-001|700; 321-01-001|-700"

DeleteSlip csBSEN, Giving, "V1"
DeleteSlip csBCEK, Giving, "V1"
Assert.Equal Books(), before
