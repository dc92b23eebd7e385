' The requirements run over a master plan of 20 M100 on Friday 3 July and 10 on Friday 10 July, worked by hand.
MakeProducts
Db.Run "INSERT INTO TBLMRPPLAN (TARIH, SIPNO, MAMUL_KODU, MIKTAR) VALUES ('2026-07-03', '000000000000000', 'M100'," & _
       " 20), ('2026-07-10', '000000000000000', 'M100', 10)"

' 3 July: 17 M100 are made, from 1 July, which needs 34 Y200 and 17 H400. Of Y200 4 are in stock, 30 are made from
' 28 June: 90 H400 and 30 H300. 10 July: 10 M100 from 8 July, 20 Y200 from 5 July, so 60 H400 and 20 H300 then.
' H400 takes the 10 in stock on 28 June and orders 80; then 40, its minimum, each time: 17 leave 23, 37 of 60 leave 3,
' and 7 of 10 leave 33. H300 orders two lots of 25, and the 20 left cover 5 July.
Const Rows = "2026-06-28|H300|30|30|0|0|0|0|30|50|20; 2026-07-05|H300|20|20|20|0|0|0|0|0|0; 2026-06-28|H400|90|90|10|0|0|0|80|80|0; 2026-07-01|H400|17|17|0|0|0|0|17|40|23; 2026-07-05|H400|60|60|23|0|0|0|37|40|3; 2026-07-08|H400|10|10|3|0|0|0|7|40|33; 2026-07-03|M100|20|20|3|0|0|0|17|17|0; 2026-07-10|M100|10|10|0|0|0|0|10|10|0; 2026-07-01|Y200|34|34|4|0|0|0|30|30|0; 2026-07-08|Y200|20|20|0|0|0|0|20|20|0"

' Each row that must be supplied gives one planned order for the item itself, to be placed a lead time earlier: the
' rails on 14 June, before the run's start.
Const Orders = "2026-06-28|H300|S|S001|50|2026-06-28|2026-06-28|2026-06-14|H|E|H300|000000000000000; 2026-06-28|H400|S|S002|80|2026-06-28|2026-06-28|2026-06-27|H|H|H400|000000000000000; 2026-07-01|H400|S|S002|40|2026-07-01|2026-07-01|2026-06-30|H|H|H400|000000000000000; 2026-07-01|Y200|I|NULL|30|2026-07-01|2026-07-01|2026-06-28|H|H|Y200|000000000000000; 2026-07-03|M100|I|NULL|17|2026-07-03|2026-07-03|2026-07-01|H|H|M100|000000000000000; 2026-07-05|H400|S|S002|40|2026-07-05|2026-07-05|2026-07-04|H|H|H400|000000000000000; 2026-07-08|H400|S|S002|40|2026-07-08|2026-07-08|2026-07-07|H|H|H400|000000000000000; 2026-07-08|Y200|I|NULL|20|2026-07-08|2026-07-08|2026-07-05|H|H|Y200|000000000000000; 2026-07-10|M100|I|NULL|10|2026-07-10|2026-07-10|2026-07-08|H|H|M100|000000000000000"

Set run = Planner()
run.MGPCalistir
Assert.Equal MrpRows(), Rows
Assert.Equal PlannedOrders(), Orders
Assert.Equal Db.Row("SELECT BASTARIH, BITTARIH, C_YEDEK1, C_YEDEK2, S_YEDEK1, S_YEDEK2 FROM MGPMAS"), _
    "2026-06-15|2026-08-31|E|H|H|H"
Assert.Equal Db.Row("SELECT COUNT(*) FROM MRP_DETAIL"), "0"

' A second run gives the same rows; a detailed one tells by which way each item was required.
run.Detayli = True
run.MGPCalistir
Assert.Equal MrpRows(), Rows
Assert.Equal PlannedOrders(), Orders
Assert.Equal Db.Rows("SELECT HAMKOD, HAMTAR, MAMKOD, MAMTAR, HAMMIK, MAMMIK, ISEMMIK FROM MRP_DETAIL" & _
                     " ORDER BY HAMKOD, HAMTAR, MAMKOD"), _
    "H300|2026-06-28|Y200|2026-07-01|30|30|50; H300|2026-07-05|Y200|2026-07-08|20|20|0; " & _
    "H400|2026-06-28|Y200|2026-07-01|90|30|80; H400|2026-07-01|M100|2026-07-03|17|17|40; " & _
    "H400|2026-07-05|Y200|2026-07-08|60|20|40; H400|2026-07-08|M100|2026-07-10|10|10|40; " & _
    "M100|2026-07-03|M100|2026-07-03|20|20|17; M100|2026-07-10|M100|2026-07-10|10|10|10; " & _
    "Y200|2026-07-01|M100|2026-07-03|34|17|30; Y200|2026-07-08|M100|2026-07-10|20|10|20"
Assert.Equal Db.Row("SELECT COUNT(*) FROM MRP_DETAIL WHERE TEPEMAM <> 'M100' OR HATA IS NOT NULL"), "0"

' The further companies must be ones that the server knows; a run refused leaves the last plan.
run.SirketListesi.Add "NOPE"
Refused "run.MGPCalistir", 703, "NOPE"
Assert.Equal MrpRows(), Rows
