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

' A three-level product for the requirements run. M100 is made of 2 Y200 and 1 H400 in 2 days; Y200 of 3 H400 and
' 1 H300 in 3 days, in a fixed lot of 8, which takes what is asked as it is. H300 comes from S001 in 14 days, in
' multiples of 25; H400, which both use, from S002 in a day, 40 at least. In stock: 3 M100, 4 Y200, 10 H400.
Sub MakeProducts()
    Db.Run "INSERT INTO STSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, FORMUL_TOPLAMI, MAMULMU, TEMIN_SURESI, SATICI_KODU," & _
           " LOT_SIZE, MIN_SIP_MIKTAR, SIP_POLITIKASI) VALUES" & _
           " ('M100', 'Cabinet', 'AD', 1, 'E', 2, NULL, 0, 0, 'K'), ('Y200', 'Drawer', 'AD', 1, 'E', 3, NULL, 8, 0, 'K')," & _
           " ('H300', 'Rail', 'AD', 1, 'H', 14, 'S001', 25, 0, 'S'), ('H400', 'Board', 'AD', 1, 'H', 1, 'S002', 0, 40, 'K')"
    Db.Run "INSERT INTO STOKURM (MAMUL_KODU, HAM_KODU, MIKTAR) VALUES ('M100', 'Y200', 2), ('M100', 'H400', 1)," & _
           " ('Y200', 'H400', 3), ('Y200', 'H300', 1)"
    Db.Run "INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK," & _
           " STHAR_NF) VALUES ('M100', 0, 1, '2026-06-01', 'G', 'L', 3, 2), ('Y200', 0, 1, '2026-06-01', 'G', 'L', 4, 2)," & _
           " ('H400', 0, 1, '2026-06-01', 'G', 'L', 10, 2)"
End Sub

' A run from 15 June to the end of August that nets the stock of the products and of their parts.
Function Planner()
    Set Planner = k.yeniMrp(Session())
    Planner.BASTAR = #2026-06-15#
    Planner.BITTAR = #2026-08-31#
    Planner.MamKont = True
    Planner.BakKont = True
End Function

Function MrpRows()
    MrpRows = Db.Rows("SELECT TARIH, STOK_KODU, URET_MIK, BRUT_GEREK, DEVSTOK, DEVSIP, DEVTALEP, DEVISEM, ZOD_GEREK," & _
                      " BUGUN_GIRIS, BUGUN_BAKIYE FROM MRP ORDER BY STOK_KODU, TARIH")
End Function

' Loading day, item, kind, supplier, quantity, requirement, delivery and notice days, and the two flags.
Function PlannedOrders()
    PlannedOrders = Db.Rows("SELECT TARIH, STOK_KODU, SIP_ISEMRI, SATICI_KODU, SIPMIK, SIPTAR, TESTAR, HABERTAR," & _
                            " YUKLEGEC, HABERGEC, TEPEMAM, TEPESIPNO FROM MRPSIP ORDER BY TARIH, STOK_KODU, SATICI_KODU")
End Function
