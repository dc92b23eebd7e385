' The plan of standard_run.vbs once more, now netting what is on order, with H400 bought by capacity: S002 delivers 100
' a month, and S001, its last source, takes the rest. S001 ships on Thursdays and Mondays, and the goods take 2 days.
MakeProducts
Db.Run "INSERT INTO TBLMRPPLAN (TARIH, SIPNO, MAMUL_KODU, MIKTAR) VALUES ('2026-07-03', '000000000000000', 'M100'," & _
       " 20), ('2026-07-10', '000000000000000', 'M100', 10)"
Db.Run "INSERT INTO MRP2PARAM (SATICISECMEYONTEMI) VALUES ('K')"
Db.Run "INSERT INTO CARISTOK (STOK_KODU, CARI_KOD, DAGITIM_ORANI, ONCELIK, KAPASITE, KAPASITEPERYOTTIPI," & _
       " TEDARIK_SURESI, NAKLIYE_SURESI, YUKLEME_PERIYOD_TIPI, EXTRAINFO) VALUES" & _
       " ('H400', 'S002', 50, 1, 100, 'A', 0, 0, NULL, NULL)," & _
       " ('H400', 'S001', 50, 2, 0, NULL, 3, 2, 'C', '<EKBILGILER><YUKLEMEGUNLERI><GUNLUK><GUN DEGER=""4""/>" & _
       "<GUN DEGER=""1""/></GUNLUK></YUKLEMEGUNLERI></EKBILGILER>')"

' Open: 30 H400 ordered from S002 for 30 June, 10 H300 requested for 20 June, a work order of 6 Y200 due 29 June.
Sub SaveDocument(kind, account, number, item, quantity, delivery)
    Dim document, line
    Set document = k.yeniFatura(Session(), kind)
    document.Ust.CariKod = account
    document.Ust.FATIRS_NO = number
    document.Ust.KDV_DAHILMI = False
    document.Ust.SIPARIS_TEST = delivery
    Set line = document.kalemYeni(item)
    line.STra_GCMIK = quantity
    line.STra_BF = 10
    document.kayitYeni
End Sub
SaveDocument ftASip, "S002", "A00000000000001", "H400", 30, #2026-06-30#
SaveDocument ftAlTalep, "S001", "T00000000000001", "H300", 10, #2026-06-20#
Db.Run "INSERT INTO TBLISEMRI (ISEMRINO, STOK_KODU, MIKTAR, TARIH, TESLIM_TARIHI) VALUES ('IE0000000000001', 'Y200'," & _
       " 6, '2026-06-15', '2026-06-29')"

Set run = Planner()
run.SipKont = True
run.TalepKontrol = True
run.IsEmriKont = True

' 1 July: the work order brings 6 of the 34 Y200, so 24 are made; the 30 then explode. 28 June: S002 has 70 of its
' June left beside the order, so S001 orders 40 for the other 10, and 30 are left; the requisition brings 10 of the 30
' H300. The 30 H400 ordered arrive by 1 July. In July S002 takes 40 for 17.
Const Rows = "2026-06-28|H300|30|30|0|0|10|0|20|25|5; 2026-07-05|H300|20|20|5|0|0|0|15|25|10; 2026-06-28|H400|90|90|10|0|0|0|80|110|30; 2026-07-01|H400|17|17|30|30|0|0|0|0|43; 2026-07-05|H400|60|60|43|0|0|0|17|40|23; 2026-07-08|H400|10|10|23|0|0|0|0|0|13; 2026-07-03|M100|20|20|3|0|0|0|17|17|0; 2026-07-10|M100|10|10|0|0|0|0|10|10|0; 2026-07-01|Y200|34|34|4|0|0|6|24|30|0; 2026-07-08|Y200|20|20|0|0|0|0|20|20|0"

' S001 loads on Thursday 25 June for 27 June, three days after the notice.
Const Orders = "2026-06-25|H400|S|S001|40|2026-06-28|2026-06-27|2026-06-22|H|H|H400|000000000000000; 2026-06-28|H300|S|S001|25|2026-06-28|2026-06-28|2026-06-14|H|E|H300|000000000000000; 2026-06-28|H400|S|S002|70|2026-06-28|2026-06-28|2026-06-27|H|H|H400|000000000000000; 2026-07-01|Y200|I|NULL|24|2026-07-01|2026-07-01|2026-06-28|H|H|Y200|000000000000000; 2026-07-03|M100|I|NULL|17|2026-07-03|2026-07-03|2026-07-01|H|H|M100|000000000000000; 2026-07-05|H300|S|S001|25|2026-07-05|2026-07-05|2026-06-21|H|H|H300|000000000000000; 2026-07-05|H400|S|S002|40|2026-07-05|2026-07-05|2026-07-04|H|H|H400|000000000000000; 2026-07-08|Y200|I|NULL|20|2026-07-08|2026-07-08|2026-07-05|H|H|Y200|000000000000000; 2026-07-10|M100|I|NULL|10|2026-07-10|2026-07-10|2026-07-08|H|H|M100|000000000000000"

run.MGPCalistir
Assert.Equal MrpRows(), Rows
Assert.Equal PlannedOrders(), Orders
run.MGPCalistir
Assert.Equal MrpRows(), Rows
Assert.Equal PlannedOrders(), Orders
Assert.Equal Db.Row("SELECT C_YEDEK1, C_YEDEK2, S_YEDEK1, S_YEDEK2 FROM MGPMAS"), "E|E|E|E"

' Planned supplier orders may be requisitions instead.
Db.Run "UPDATE URMPAR SET MRPTALEPOLUS = 'E'"
run.MGPCalistir
Assert.Equal Db.Rows("SELECT SIP_ISEMRI, COUNT(*) FROM MRPSIP GROUP BY SIP_ISEMRI ORDER BY SIP_ISEMRI"), "I|4; T|5"
