Dim s, d

' The sample company with a bank, both as bank accounts and as current accounts, that takes papers for collection.
Sub OpenCompany(parameters)
    Db.AddSample
    Db.Run "INSERT INTO TBLMUPLAN (AGM, HESAP_KODU, HS_ADI) VALUES ('M', '101-01-002', 'Tahsildeki Çekler')," & _
           " ('M', '121-01-002', 'Tahsildeki Senetler'), ('M', '103-01-002', 'Banka Çekleri')"
    Db.Run "INSERT INTO TBLBNKHESSABIT (KAVHESKODU, HESAPTIPI, KAVMUHKODU, DOVIZTIPI) VALUES" & _
           " ('CEKTAH', 5, '101-01-002', 0), ('SENTEM', 4, '121-01-002', 0), ('SENUSD', 6, '121-01-002', 1)," & _
           " ('BNKUSD', 7, '102-01-001', 1)"
    Db.Run "INSERT INTO TBLCASABIT (CARI_KOD, CARI_TIP, CARI_ISIM, M_KOD, ACIK3, DOVIZLIMI) VALUES" & _
           " ('BANKA', 'D', 'Banka', '102-01-001', NULL, 'H'), ('TAHSIL', 'D', 'Tahsil', '101-01-002', 'BANKA', 'H')," & _
           " ('CEKHES', 'D', 'Çek hesabı', '103-01-002', NULL, 'H')"
    If parameters <> "" Then Db.Run "UPDATE TBLPARAM SET " & parameters
    Set s = Login()
End Sub

' Stores a waiting paper of M001 without postings. A receiver with a dash is a ledger account.
Sub Store(table, number, amount, place, receiver)
    Dim atBank
    If InStr(receiver, "-") > 0 Then atBank = "H" Else atBank = "E"
    Db.Run "INSERT INTO TBL" & table & " (SC_NO, SC_VERENK, AS_C, SC_SONDUR, SC_CIKTRH, TUTAR, SC_YERI, SC_VERILENK, SC_VERYCM)" & _
           " VALUES ('" & number & "', 'M001', 'A', 'B', '2026-06-10', " & amount & ", '" & place & "', '" & receiver & "', '" & atBank & "')"
End Sub

' Makes d a new voucher of series A for that paper.
Sub NewVoucher(kind, number)
    Set d = k.yeniCSDekont(s, kind)
    d.SC_NO = number
    d.Seri = "A"
End Sub

Sub ForgetPostings()
    Db.Run "DELETE FROM TBLCAHAR DELETE FROM TBLBNKHESTRA DELETE FROM TBLMUHFIS DELETE FROM TBLMUHMAS"
End Sub

' In all of these a credit is negative.

' In place of the shared Ledger: each line, in the order of the vouchers.
Function Ledger()
    Ledger = Db.Rows("SELECT HES_KOD, IIF(BA = '1', TUTAR, -TUTAR) FROM TBLMUHFIS ORDER BY FISNO, SIRA")
End Function

Function Movements()
    Movements = Db.Rows("SELECT CARI_KOD, BORC - ALACAK, DOVIZ_TUTAR FROM TBLCAHAR ORDER BY INC_KEY_NUMBER")
End Function

Function BankMovements()
    BankMovements = Db.Rows("SELECT KAVHESKODU, IIF(BA = 'B', TUTAR, -TUTAR), DOVIZTUTAR FROM TBLBNKHESTRA ORDER BY INCKEYNO")
End Function

' The balances that are not 0 of all ledger, current and bank accounts; one in a foreign currency ends with $.
Function Balances()
    Balances = Db.Rows("SELECT KOD, SUM(TUTAR) FROM (" & _
        "SELECT HES_KOD KOD, IIF(BA = '1', TUTAR, -TUTAR) TUTAR FROM TBLMUHFIS" & _
        " UNION ALL SELECT CARI_KOD, BORC - ALACAK FROM TBLCAHAR" & _
        " UNION ALL SELECT CARI_KOD + '$', IIF(BORC > 0, DOVIZ_TUTAR, -DOVIZ_TUTAR) FROM TBLCAHAR" & _
        " UNION ALL SELECT KAVHESKODU, IIF(BA = 'B', TUTAR, -TUTAR) FROM TBLBNKHESTRA" & _
        " UNION ALL SELECT KAVHESKODU + '$', IIF(BA = 'B', DOVIZTUTAR, -DOVIZTUTAR) FROM TBLBNKHESTRA" & _
        ") HAREKET GROUP BY KOD HAVING ABS(SUM(TUTAR)) > 0.001 ORDER BY KOD")
End Function

Function State(table)
    State = Db.Rows("SELECT SC_SONDUR FROM TBL" & table & " ORDER BY SC_NO")
End Function

' Saves a slip of one new paper, and answers the paper's number.
Function NewPaper(kind, how, giver, receiver, amount)
    Dim slip, paper
    Set slip = k.yeniCekSenAna(s, kind)
    Set paper = slip.EvrakYeni
    paper.SC_VERENK = giver
    paper.SC_VERILENK = receiver
    paper.SC_CIKTRH = #2026-06-15#
    paper.AS_C = "A"
    paper.Tutar = amount
    paper.VADETRH = #2026-07-15#
    slip.EvraklariKaydet how
    NewPaper = paper.SC_NO
End Function

' Saves a slip that takes a paper out of the portfolio.
Sub GiveOut(kind, how, number, receiver)
    Dim slip, paper
    Set slip = k.yeniCekSenAna(s, kind)
    Set paper = slip.EvrakYeni
    paper.SC_NO = number
    paper.SC_VERILENK = receiver
    paper.SC_CIKTRH = #2026-06-15#
    slip.EvraklariKaydet how
End Sub

Sub DeleteGivingSlip(kind, slipNumber)
    Dim slip
    Set slip = k.yeniCekSenAna(s, kind)
    slip.BordroNo = slipNumber
    slip.kayitSil
End Sub
