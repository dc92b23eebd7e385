' Goods that move between warehouses are placed by the receiving row and picked by the sending one.
Sub SaveTransfer(number, from, into, quantity)
    Dim transfer
    Set transfer = k.yeniFatura(Session(), ftDepo)
    transfer.Ust.CariKod = "M001"
    transfer.Ust.FATIRS_NO = number
    transfer.Ust.AMBHARTUR = htDepolar
    With transfer.kalemYeni("K001")
        .STra_GCMIK = quantity
        .STra_BF = 10
        .DEPO_KODU = from
        .Gir_Depo_Kodu = into
    End With
    transfer.kayitYeni
End Sub

' 6 of K001 come from warehouse 2, which has no cells, into warehouse 1. Picked, nothing of it lies in cells; placed,
' the line is that of warehouse 1 and its receiving row.
SaveTransfer "T00000000000001", 2, 1, 6
Assert.Equal Cells(ditToplama, dbtDepolarArasiTransfer, "T00000000000001", "M001").HareketAdedi, 0
Set placing = Cells(ditYerlestirme, dbtDepolarArasiTransfer, "T00000000000001", "M001")
Assert.Equal placing.HareketAdedi, 1
Set line = placing.Hareket(0)
Assert.Equal line.Miktar & "|" & line.CikisDepoKodu & "|" & line.GirisDepoKodu, "6|2|1"
line.YeniHucreHareketKalem("R1").ZodMiktar = 4
line.YeniHucreHareketKalem("R2").ZodMiktar = 2
placing.HareketleriIsle
Assert.Equal CellRows(), "R1|G|B|4|G|1; R2|G|B|2|G|1"
Assert.Equal line.Yerlestirilen, 6

' 3 go back to warehouse 2: picked from R1 by the sending row; placed, nothing of it lies in cells.
SaveTransfer "T00000000000002", 1, 2, 3
Assert.Equal Cells(ditYerlestirme, dbtDepolarArasiTransfer, "T00000000000002", "M001").HareketAdedi, 0
Set picking = Cells(ditToplama, dbtDepolarArasiTransfer, "T00000000000002", "M001")
Set sent = picking.Hareket(0)
Assert.Equal sent.Miktar & "|" & sent.CikisDepoKodu & "|" & sent.GirisDepoKodu, "3|1|2"
sent.YeniHucreHareketKalem("R1").ZodMiktar = 3
picking.HareketleriIsle
Assert.Equal CellRows(), "R1|G|B|4|G|1; R2|G|B|2|G|1; R1|C|B|3|C|1"
Assert.Equal Db.Rows("SELECT H.FISNO, H.STHAR_FTIRSIP FROM TBLDEPHAR D JOIN TBLSTHAR H ON H.INCKEYNO = D.STHARINC" & _
                     " ORDER BY D.INCKEYNO"), "T00000000000001|9; T00000000000001|9; T00000000000002|8"
