Db.AddSample

' Of the sample's items, on 15 June 2026:
'   K001  a product, planned; minimum stock 5 from 1 January, 8 from 1 July
'   K002  a product that is also a component; minimum stock 2
'   K003  a product that is not planned
'   K004  planned, but with nothing in force for it
'   K005  a product in the configurations A (minimum stock 1) and B (3)
Db.Run "UPDATE TBLSTSABIT SET PLANLANACAK = IIF(STOK_KODU = 'K003', 'H', 'E')"
Db.Run "INSERT INTO TBLESNSTMAS (STOKKODU, YAPKOD, MAMULMU, BILESENMI) VALUES ('K001', NULL, 'E', 'H')," & _
       " ('K002', NULL, 'E', 'E'), ('K003', NULL, 'E', 'H'), ('K004', NULL, 'E', 'H'), ('K005', 'A', 'E', 'H')," & _
       " ('K005', 'B', 'E', 'H')"
Db.Run "INSERT INTO TBLCARISTOK (STOK_KODU, YAPKOD, BASTAR, ASGARI_STOK) VALUES ('K001', NULL, '2026-01-01', 5)," & _
       " ('K001', NULL, '2026-07-01', 8), ('K002', NULL, '2026-01-01', 2), ('K003', NULL, '2026-01-01', 9)," & _
       " ('K005', 'A', '2026-01-01', 1), ('K005', 'B', '2026-01-01', 3)"

' Each line of an order has its own delivery day.
Db.Run "UPDATE TBLSFATUPRM SET SIPHERTES = 'E'"

Dim company
Function Session()
    If IsEmpty(company) Then Set company = Login()
    Set Session = company
End Function

Function OrderNo(n)
    OrderNo = Right(String(15, "0") & n, 15)
End Function

' A sales order of M001 that is saved; each line is Array(item, quantity, delivery day).
Sub SaveOrder(n, lines)
    Dim order, line, entry
    Set order = k.yeniFatura(Session(), ftSSip)
    order.Ust.CariKod = "M001"
    order.Ust.FATIRS_NO = OrderNo(n)
    order.Ust.KDV_DAHILMI = False
    For Each entry In lines
        Set line = order.kalemYeni(entry(0))
        line.STra_GCMIK = entry(1)
        line.STra_BF = 10
        line.Irsaliyetar = entry(2)
        line.STra_testar = entry(2)
    Next
    order.kayitYeni
End Sub

' A line's column, by the order and the line's key.
Sub SetLine(n, lineKey, assignment)
    Db.Run "UPDATE TBLSIPATRA SET " & assignment & " WHERE FISNO = '" & OrderNo(n) & "' AND STRA_SIPKONT = " & lineKey
End Sub

' The parameters of a plan from the open orders, day by day, from 15 June to the end of the year.
Function FromOrders()
    Dim prm
    Set prm = CreateObject("TalvorenX.MrpGereksinimPlanOlusturPrm")
    prm.UrunTipi = mutSiparisBakiye
    prm.PlanlamaTipi = mptGunluk
    prm.BaslangicTarihi = #2026-06-15#
    prm.BitisTarihi = #2026-12-31#
    prm.BazTarihi = #2026-06-12#
    prm.Siparis = msHepsi
    Set FromOrders = prm
End Function

Sub Plan(prm)
    k.yeniMrp(Session()).GereksinimPlanlamaOlustur prm
End Sub

Function PlanRows()
    PlanRows = Db.Rows("SELECT TARIH, SIPNO, MAMUL_KODU, YAPKOD, SIPKONT, MIKTAR, MUSSIPMIK, MUSSIPBAK, MINSTOK, YEDEK" & _
                       " FROM TBLMRPPLAN ORDER BY TARIH, SIPNO, MAMUL_KODU, YAPKOD, SIPKONT")
End Function

' A dispatch note that delivers part of an order's line.
Sub Deliver(n, lineKey, item, quantity)
    Dim note, line
    Set note = k.yeniFatura(Session(), ftSIrs)
    note.Ust.CariKod = "M001"
    note.Ust.FATIRS_NO = "I" & Right(OrderNo(n), 14)
    note.Ust.KDV_DAHILMI = False
    Set line = note.kalemYeni(item)
    line.STra_GCMIK = quantity
    line.STra_BF = 10
    line.STra_SIPNUM = OrderNo(n)
    line.STra_SIPKONT = lineKey
    note.kayitYeni
End Sub
