Db.Run "UPDATE TBLPARAM SET DOVIZ_TAKIBI = 'E', DOVIZ_CEVRIM = 1, YEDEK20 = 'E'"
Db.Run "UPDATE MCEKPAR SET SC_CARIDETAY = 'E', SC_MUHDETAY = 'E', SC_TAHTEMC_CARIDEN = 'E'"
Db.Run "INSERT INTO KAVRIN..YTLDOVIZ (SIRA, TARIH, DOV_ALIS) VALUES (1, '2026-06-15', 41)"
Dim received

' 100.50 dollars at 40, and an earlier gain of 30 that came with the cheque.
NewSlip csMCEK
Take "M003", 4020, 30
Refused "Save ektCekSenAlma", NotSaved, "doviz tipleri aynı olmalıdır"
paper.DOVTIP = 1
paper.DOVTUT = 100.5
paper.KURFARKI = 30
Save ektCekSenAlma
Assert.Equal Movements("ALACAK, DOVIZ_TURU, DOVIZ_TUTAR"), "4020|1|100.5"
Assert.Equal Db.Rows("SELECT DISTINCT DOVIZTIP, CAST(DOVIZTUT AS FLOAT) FROM MUHFIS"), "1|100.5"
received = Books()

' At 41 it is worth 4120.50, of which 70.50 are new.
NewSlip csMCEK
Give No("C1"), "S001"
Save ektCekSenVerme
Assert.Equal Db.Row("SELECT KURFARKI FROM MCEK"), "100.5"
Assert.Equal Db.Rows("SELECT HES_KOD, BA, CAST(TUTAR AS FLOAT) FROM MUHFIS WHERE ENTEGREFKEY = '09K" & No("C1") & "S001' ORDER BY 1"), _
             "101-01-001|1|70.5; 646-01-001|2|70.5"
DeleteSlip csMCEK, Giving, "V1"
Assert.Equal Books(), received

' A loss is not posted.
Db.Run "UPDATE KAVRIN..YTLDOVIZ SET DOV_ALIS = 39 WHERE TARIH = '2026-06-15'"
NewSlip csMCEK
Give No("C1"), "S001"
Save ektCekSenVerme
Assert.Equal Db.Row("SELECT KURFARKI FROM MCEK") & " " & Db.Row("SELECT COUNT(*) FROM MUHFIS WHERE ENTEGREFKEY LIKE '09K%'"), "30 0"

' A local cheque has no rate of its own for a bank account in dollars.
Db.Run "UPDATE TBLBNKHESSABIT SET DOVIZTIPI = 1 WHERE KAVHESKODU = 'CEKTAH'"
NewSlip csMCEK
Take "M001", 390, 30
Save ektCekSenAlma
NewSlip csMCEK
Give No("C2"), "CEKTAH"
Save ektCekSenTahsil
Assert.Equal BankMovements("DOVIZTIPI, CAST(DOVIZTUTAR AS FLOAT)"), "CEKTAH|B|390|1|10"

' Nor without a rate for the day: one of 0 is none.
Dim change
NewSlip csMCEK
Take "M001", 390, 30
Save ektCekSenAlma
received = Books()
For Each change In Array("UPDATE KAVRIN..YTLDOVIZ SET DOV_ALIS = 0", "DELETE FROM KAVRIN..YTLDOVIZ")
    Db.Run change
    NewSlip csMCEK
    Give No("C3"), "CEKTAH"
    Refused "Save ektCekSenTahsil", NotSaved, "15.06.2026 tarihinde 1 numaralı dövizin kuru bulunamadı."
    Assert.Equal Books(), received
Next
