Db.AddSample
' Where the papers lie while a bank holds them: in the ledger, and as accounts of the bank module.
Db.Run "INSERT INTO TBLMUPLAN (AGM, HESAP_KODU, HS_ADI) VALUES ('M', '101-01-002', 'Tahsildeki Evraklar')"
Db.Run "INSERT INTO TBLBNKHESSABIT (KAVHESKODU, ACIKLAMA, HESAPTIPI, KAVMUHKODU) VALUES " & _
       "('CEKTAH', 'Çek tahsil hesabı', 5, '101-01-002'), ('SENTEM', 'Senet teminat hesabı', 4, '101-01-002')"

Const Receiving = 11, Giving = 0
Const NotSaved = 500

Dim sirket, slip, paper

Sub NewSlip(kind)
    If IsEmpty(sirket) Then Set sirket = Login()
    Set slip = k.yeniCekSenAna(sirket, kind)
End Sub

' Each adds a paper to the slip.

Sub Take(giver, amount, days)
    Set paper = slip.EvrakYeni
    paper.SC_VERENK = giver
    paper.AS_C = "A"
    paper.Tutar = amount
    paper.VADETRH = #2026-06-15# + days
End Sub

Sub Issue(receiver, amount, days)
    Take "", amount, days
    paper.SC_VERILENK = receiver
End Sub

Sub Give(number, receiver)
    Set paper = slip.EvrakYeni
    paper.SC_NO = number
    paper.SC_VERILENK = receiver
End Sub

Sub Save(how)
    Assert.IsTrue slip.EvraklariKaydet(how)
    Db.CheckBooks
End Sub

Sub DeleteSlip(kind, direction, number)
    NewSlip kind
    slip.ProgNo = direction
    slip.BordroNo = number
    slip.kayitSil
End Sub

' "C1" is C00000000000001.
Function No(short)
    No = Left(short, 1) & Right(String(14, "0") & Mid(short, 2), 14)
End Function

' In place of the shared Ledger: the accounts that have a balance, from the branch's view; a debit is positive.
Function Ledger()
    Ledger = Db.Rows("SELECT HES_KOD, SUM(T) FROM (SELECT HES_KOD, CAST(CASE BA WHEN '1' THEN TUTAR ELSE -TUTAR END " & _
                     "AS FLOAT) T FROM MUHFIS) F GROUP BY HES_KOD HAVING ABS(SUM(T)) > 0.001 ORDER BY HES_KOD")
End Function

Function Movements(columns)
    Movements = Db.Rows("SELECT " & columns & " FROM CAHAR ORDER BY INC_KEY_NUMBER")
End Function

Function BankMovements(columns)
    BankMovements = Db.Rows("SELECT KAVHESKODU, BA, CAST(TUTAR AS FLOAT), " & columns & " FROM BNKHESTRA ORDER BY INCKEYNO")
End Function

Function Books()
    Dim table
    Books = Ledger() & " / " & Movements("*") & " / " & BankMovements("TARIH") & " / " & Db.Rows("SELECT * FROM KASA")
    For Each table In Array("MCEK", "MSEN", "BCEK", "BSEN")
        Books = Books & " / " & Db.Rows("SELECT SC_NO, SC_YERI, SC_SONDUR, SC_VERILENK, SC_VERYCM, SC_VERB_NO, " & _
                                        "SC_CIKTRH, CIKIS_BORDRO, TUTAR, KURFARKI FROM " & table & " ORDER BY SC_NO")
    Next
End Function
