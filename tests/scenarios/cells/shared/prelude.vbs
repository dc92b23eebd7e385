Db.AddSample

' Warehouse 1 keeps its goods in cells, warehouse 2 does not. Cells R1 and R2 take goods of volume group V1, ten of a
' stock at most; R3 takes V2. K001 and K002 are of V1.
Db.Run "UPDATE TBLPARAM SET LOCAL_DEPO = 'E'" & _
       " INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU, C_YEDEK1) VALUES (1, 0, 'E'), (2, 0, 'H')"
Db.Run "UPDATE TBLSTSABIT SET S_YEDEK2 = 'V1' WHERE STOK_KODU IN ('K001', 'K002')"
Db.Run "INSERT INTO TBLDEPMAS (HUCREKODU, SUBE_KODU, DEPO_KODU, HUCREGRKOD) VALUES" & _
       " ('R1', 0, 1, 'G1'), ('R2', 0, 1, 'G1'), ('R3', 0, 1, 'G2')"
Db.Run "INSERT INTO TBLDEPHACIMGRP (HUCREGRKOD, HACIMGRKOD, KAPASITE) VALUES ('G1', 'V1', 10), ('G2', 'V2', 10)"
Db.Run "UPDATE TBLDEPPARAM SET URUNHACIMKONTROLU = 'E', KAPASITEKONTROLU = 'E', BAKIYEZORLANSIN = 'E'"

Dim company
Function Session()
    If IsEmpty(company) Then Set company = Login()
    Set Session = company
End Function

' A dispatch note of the account with a line in each warehouse; none in warehouse 2 for a quantity of 0.
Sub SaveNote(kind, account, number, item, inCells, elsewhere)
    Dim note
    Set note = k.yeniFatura(Session(), kind)
    note.Ust.CariKod = account
    note.Ust.FATIRS_NO = number
    With note.kalemYeni(item)
        .STra_GCMIK = inCells
        .STra_BF = 10
        .DEPO_KODU = 1
    End With
    If elsewhere > 0 Then
        With note.kalemYeni(item)
            .STra_GCMIK = elsewhere
            .STra_BF = 10
            .DEPO_KODU = 2
        End With
    End If
    note.kayitYeni
End Sub

Function Cells(direction, kind, number, account)
    Dim made
    Set made = k.yeniDinamikDepo(Session(), direction, kind)
    made.BelgeNumarasi = number
    made.CariKodu = account
    made.KalemleriHazirla
    Set Cells = made
End Function

' The cell, direction, kind, net quantity and the stock movement of each row.
Function CellRows()
    CellRows = Db.Rows("SELECT D.HUCREKODU, D.GC, D.HTUR, D.NETMIKTAR, H.STHAR_GCKOD, H.DEPO_KODU FROM TBLDEPHAR D" & _
                       " JOIN TBLSTHAR H ON H.INCKEYNO = D.STHARINC ORDER BY D.INCKEYNO")
End Function
