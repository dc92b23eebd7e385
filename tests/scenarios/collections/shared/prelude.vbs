Db.AddSample
' Cash sales are collected on the spot, through the customer's account. Two banks take cards: the first pays in up to
' six instalments, from the next month on, and the second in one, at once. Both keep 2 % of each instalment and the
' first 1 % of the whole as well, which are expenses.
Db.Run "UPDATE TBLSFATUPRM SET HIZLITAHSILAT = 'E', KAPALIFATURACARI = 'E' UPDATE TBLBNKPARAMSUBE SET KRTMSRFENT = 'E'"
Db.Run "INSERT INTO TBLMUPLAN (HESAP_KODU, HS_ADI, AGM) VALUES ('102-01-002', 'İkinci banka', 'M')"
Db.Run "INSERT INTO TBLBNKHESSABIT (KAVHESKODU, KAVMUHKODU) VALUES ('BNK02', '102-01-002')"
Db.Run "INSERT INTO TBLKRTSOZMAS (SOZKOD, BANKAKAVHESKODU) VALUES ('K1', 'BNK01'), ('K2', 'BNK02')"
Db.Run "INSERT INTO TBLKRTSOZTRA (KRTSOZMASINCKEYNO, TAKSITBAS, TAKSITBIT, VADEATLAMA) VALUES (1, 1, 6, 1), (2, 0, 1, 0)"
Db.Run "INSERT INTO TBLBNKKSTMAS (KSTKODU, KSTZAMANI, KSTORANI, MASRAFMUHKODU, TAHAKKUKMUHKODU) VALUES " & _
       "('KOM', 1, 2, '770-01-001', '360-01-001'), ('ACL', 0, 1, '770-01-001', '360-01-001')"
Db.Run "INSERT INTO TBLKRTSOZKST (KRTSOZTRAINCKEYNO, BNKKSTINCKEYNO, I_YEDEK1) VALUES (1, 1, 1), (1, 2, 2), (2, 1, 1)"
' Db hands the cashier's collections to the next save.
Set k.Cashier = Db

Dim s
Set s = Login()

' 10 of K001 at 100 and 20 % VAT: 1200.
Function NewSale(number)
    Set NewSale = k.yeniFatura(s, ftSFat)
    NewSale.Ust.CariKod = "M001"
    NewSale.Ust.FATIRS_NO = number
    NewSale.Ust.TIPI = ft_Kapali
    NewSale.Ust.KDV_DAHILMI = False
    With NewSale.kalemYeni("K001")
        .STra_GCMIK = 10
        .STra_BF = 100
    End With
End Function

Function Sale(number)
    Set Sale = k.yeniFatura(s, ftSFat)
    Sale.OkuUst number, "M001"
    Sale.OkuKalem
End Function


Function Collections()
    Collections = Db.Rows("SELECT SOZKODU, TAKSITSAY, TUTAR, KRTSOZMASINCKEYNO, KRTSOZTRAINCKEYNO, " & _
                          "IIF(UPDATE_KODU IS NULL, 'posted', 'open') FROM TAHSILAT ORDER BY INCKEYNO")
End Function

Function Books()
    Books = Ledger() & " / " & Collections() & " / " & _
            Db.Rows("SELECT CARI_KOD, BORC, ALACAK FROM TBLCAHAR ORDER BY INC_KEY_NUMBER") & " / " & _
            Db.Rows("SELECT IO, TUTAR, GECERLI FROM TBLKASA ORDER BY SIRA") & " / " & _
            Db.Rows("SELECT KAVHESKODU, HARTURU, BA, TUTAR, MONTH(VADETARIH) FROM TBLBNKHESTRA ORDER BY INCKEYNO")
End Function
