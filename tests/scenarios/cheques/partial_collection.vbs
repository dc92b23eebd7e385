Db.Run "INSERT INTO TBLKASAMAS (SUBE_KODU, KSMAS_KOD, MUH_KOD) VALUES (0, '01', '102-01-001')"
NewSlip csMSEN
Take "M001", 100, 30
Take "M001", 0.3, 30
Save ektCekSenAlma

Sub Part(number, amount, cashBox)
    Give No(number), "M001"
    paper.Tutar = amount
    paper.KasaKodu = cashBox
End Sub

Function Note(number)
    Note = Db.Row("SELECT TUTAR, YEDEK3, FIRMADOVTUT, YEDEK5, SC_SONDUR, SC_YERI FROM MSEN WHERE SC_NO = '" & No(number) & "'")
End Function

NewSlip csMSEN
Part "S1", 0, ""
Refused "Save ektParcaliTahsilat", NotSaved, "kasakodu bilgisi doldurulmalıdır"
paper.KasaKodu = "99"
Refused "Save ektParcaliTahsilat", NotSaved, "0'dan büyük olmalıdır"
paper.Tutar = 40
Refused "Save ektParcaliTahsilat", NotSaved, "Kasa kodu tanımsız."
paper.KasaKodu = "00"
slip.Tip = csMCEK
Refused "Save ektParcaliTahsilat", NotSaved, "sadece müşteri senetleri"
slip.Tip = csMSEN
Save ektParcaliTahsilat
Assert.Equal Note("S1"), "60|40|100|E|B|P"
Assert.Equal Ledger(), "100-01-001|40; 120-01-001|-100.3; 121-01-001|60.3"
Assert.Fails "DeleteSlip csMSEN, Receiving, ""A1""", "işlem görmüş"

' Several parts at once, each into its own cash box.
NewSlip csMSEN
Part "S1", 60, "00"
Part "S2", 0.1, "01"
Part "S2", 0.2, "01"
Refused "Save ektParcaliTahsilat", NotSaved, "evraksayisi 1''den büyük olamaz."
Db.Run "UPDATE MSENPAR SET SC_MUHDETAY = 'E'"
Save ektParcaliTahsilat
Assert.Equal Note("S1") & "; " & Note("S2"), "60|40|100|H|O|P; 0.2|0.1|0.3|H|O|P"
Assert.Equal Db.Rows("SELECT KSMAS_KOD, IO, TIP, TUTAR FROM KASA ORDER BY SIRA"), "00|G|S|40; 00|G|S|60; 01|G|S|0.1; 01|G|S|0.2"
Assert.Equal Ledger(), "100-01-001|100; 102-01-001|0.3; 120-01-001|-100.3"
Assert.Equal Db.Row("SELECT SARISK, CM_ALACT FROM CASABIT WHERE CARI_KOD = 'M001'"), "0|100.3"
Refused "Save ektParcaliTahsilat", NotSaved, "nolu evrak beklemede değil."

' A company that credits the account with each part, and so not with the note.
Db.Run "UPDATE MSENPAR SET SC_TAHTEMC_CARIDEN = 'E' UPDATE MSENTAKPRM SET TAHCARIKAYIT = 'E'"
NewSlip csMSEN
Take "M001", 9, 30
slip.CariMuhKayitYapilsin = False
Save ektCekSenAlma
NewSlip csMSEN
Part "S3", 4, "00"
Save ektParcaliTahsilat
Assert.Equal Db.Rows("SELECT ALACAK, ACIKLAMA FROM CAHAR WHERE ENT_REF_KEY = '07V" & No("S3") & "M001'"), "4|SENETİNİZ"

' A note's exchange difference leaves its account once, with the part that ends the note.
Function CreditsOfNote(number)
    CreditsOfNote = Db.Rows("SELECT CAST(TUTAR AS FLOAT) FROM MUHFIS WHERE HES_KOD = '121-01-001' AND BA = '2' " & _
                            "AND ACIKLAMA LIKE '%NO:" & No(number) & "' ORDER BY FISNO, SIRA")
End Function
NewSlip csMSEN
Take "M001", 50, 30
paper.KURFARKI = 5
Save ektCekSenAlma
NewSlip csMSEN
Part "S4", 20, "00"
Save ektParcaliTahsilat
Assert.Equal CreditsOfNote("S4"), "20"
NewSlip csMSEN
Part "S4", 30, "00"
Save ektParcaliTahsilat
Assert.Equal CreditsOfNote("S4"), "20; 35"
Assert.Equal Db.Row("SELECT SC_SONDUR FROM MSEN WHERE SC_NO = '" & No("S4") & "'"), "O"
