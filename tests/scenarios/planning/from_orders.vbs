' The plan from open sales orders, on 15 June 2026: each order line's open quantity, on its delivery day, with the
' minimum stock in force on that day.
SaveOrder 1, Array(Array("K001", 10, #2026-06-20#), Array("K001", 4, #2026-06-20#), Array("K002", 6, #2026-07-10#), _
                   Array("K003", 5, #2026-06-25#))
SaveOrder 2, Array(Array("K001", 2, #2026-06-20#))
SaveOrder 3, Array(Array("K001", 3, #2026-07-05#), Array("K005", 2, #2026-06-30#), Array("K005", 7, #2026-06-30#), _
                   Array("K005", 1, #2026-06-30#), Array("K004", 9, #2026-06-30#))
SaveOrder 4, Array(Array("K001", 20, #2026-06-10#))
SaveOrder 5, Array(Array("K002", 1, #2026-07-10#))
' Four of the first line are delivered; order 2 awaits approval; two lines of order 3 are of configuration A, one of B.
Deliver 1, 1, "K001", 4
Db.Run "UPDATE TBLSIPAMAS SET TIPI = 3 WHERE FATIRS_NO = '" & OrderNo(2) & "'"
SetLine 3, 2, "YAPKOD = 'A'"
SetLine 3, 3, "YAPKOD = 'B'"
SetLine 3, 4, "YAPKOD = 'A'"
Const Zeros = "000000000000000"

' Of an earlier plan, one row in the range and one after it.
Db.Run "INSERT INTO TBLMRPPLAN (TARIH, SIPNO, MAMUL_KODU, MIKTAR) VALUES ('2026-09-01', '" & Zeros & "', 'OLD', 1)," & _
       " ('2027-02-01', '" & Zeros & "', 'LATER', 1)"
Const Later = "2027-02-01|000000000000000|LATER|NULL|NULL|1|0|0|0|NULL"

' All orders add up by product, configuration and day: 6 + 4 + 2 of K001 on 20 June, and 2 + 1 of K005 in A. K001 of
' 5 July has the minimum stock of July. K003 is not planned, K004 has nothing in force, and order 4 is due before the
' range.
Const ByDay = "2026-06-20|000000000000000|K001|NULL|NULL|12|12|12|5|NULL; 2026-06-30|000000000000000|K005|A|NULL|3|3|3|1|NULL; 2026-06-30|000000000000000|K005|B|NULL|7|7|7|3|NULL; 2026-07-05|000000000000000|K001|NULL|NULL|3|3|3|8|NULL; 2026-07-10|000000000000000|K002|NULL|NULL|7|7|7|2|NULL"
Plan FromOrders()
Assert.Equal PlanRows(), ByDay & "; " & Later
Plan FromOrders()
Assert.Equal PlanRows(), ByDay & "; " & Later

' Approved orders 1 to 3 alone, each apart, with the revision in a line's first extra field.
SetLine 1, 2, "EKALAN = 'R2'"
Set prm = FromOrders()
prm.SadeceOnayliSiparisler = True
prm.SiparisBazindaAyrim = True
prm.BaslangicSiparisNo = "1"
prm.BitisSiparisNo = "3"
prm.SiparisRevizyonTutSaha = mrtsEkAlan1
Plan prm
Assert.Equal PlanRows(), _
    "2026-06-20|000000000000001|K001|NULL|NULL|10|10|10|5|R2; 2026-06-30|000000000000003|K005|A|NULL|3|3|3|1|NULL; " & _
    "2026-06-30|000000000000003|K005|B|NULL|7|7|7|3|NULL; 2026-07-05|000000000000003|K001|NULL|NULL|3|3|3|8|NULL; " & _
    "2026-07-10|000000000000001|K002|NULL|NULL|6|6|6|2|NULL; " & Later

' Planned line by line, the lines of an order stay apart too; the revision is a description row of the line.
Db.Run "INSERT INTO MRP2PARAM (SIPSATIRBAZINDAPLANLAMA) VALUES ('E')"
Db.Run "INSERT INTO TBLSSATIRAC (SUBE_KODU, BGTIP, FATNO, CKOD, SIRANO, ACIKLAMA2) SELECT 0, STHAR_FTIRSIP, FISNO," & _
       " STHAR_ACIKLAMA, SIRA, 'Rev B' FROM TBLSIPATRA WHERE FISNO = '" & OrderNo(1) & "' AND STRA_SIPKONT = 1"
prm.SiparisRevizyonTutSaha = mrtsSatirAcik2
Plan prm
Assert.Equal PlanRows(), _
    "2026-06-20|000000000000001|K001|NULL|1|6|6|6|5|Rev B; 2026-06-20|000000000000001|K001|NULL|2|4|4|4|5|NULL; " & _
    "2026-06-30|000000000000003|K005|A|2|2|2|2|1|NULL; 2026-06-30|000000000000003|K005|A|4|1|1|1|1|NULL; " & _
    "2026-06-30|000000000000003|K005|B|3|7|7|7|3|NULL; 2026-07-05|000000000000003|K001|NULL|1|3|3|3|8|NULL; " & _
    "2026-07-10|000000000000001|K002|NULL|3|6|6|6|2|NULL; " & Later
Db.Run "DELETE FROM MRP2PARAM"

' The firm lines alone, all on a base date before the range, with the minimum stock in force then; a second run
' replaces the rows of the base date.
Db.Run "UPDATE TBLSIPATRA SET C_YEDEK6 = 'K' WHERE FISNO = '" & OrderNo(3) & "'"
Set prm = FromOrders()
prm.PlanlamaTipi = mptBazTarihi
prm.BazTarihi = #2026-06-01#
prm.Siparis = msKesinlesen
Const OnBaseDate = "2026-06-01|000000000000000|K001|NULL|NULL|3|3|3|5|NULL; 2026-06-01|000000000000000|K005|A|NULL|3|3|3|1|NULL; 2026-06-01|000000000000000|K005|B|NULL|7|7|7|3|NULL"
Plan prm
Assert.Equal PlanRows(), OnBaseDate & "; " & Later
Plan prm
Assert.Equal PlanRows(), OnBaseDate & "; " & Later

' Orders due from 1 June on, up to the end of June: order 4, due on 10 June, before the base date of 12 June, is planned
' on the base date; with a base date of 5 June, on the first day of the range.
Db.Run "DELETE FROM TBLMRPPLAN"
Set prm = FromOrders()
prm.BitisTarihi = #2026-06-30#
prm.BaslangicOncesiSipTarih = #2026-06-16#
Refused "Plan prm", 700, "Önceki Siparişler için girilen tarih geçersiz."
Assert.Equal PlanRows(), ""
prm.BaslangicOncesiSipTarih = #2026-06-01#
Const InJune = "2026-06-20|000000000000000|K001|NULL|NULL|12|12|12|5|NULL; 2026-06-30|000000000000000|K005|A|NULL|3|3|3|1|NULL; 2026-06-30|000000000000000|K005|B|NULL|7|7|7|3|NULL"
Plan prm
Assert.Equal PlanRows(), "2026-06-12|000000000000000|K001|NULL|NULL|20|20|20|5|NULL; " & InJune
prm.BazTarihi = #2026-06-05#
Plan prm
Assert.Equal PlanRows(), "2026-06-12|000000000000000|K001|NULL|NULL|20|20|20|5|NULL; " & _
                         "2026-06-15|000000000000000|K001|NULL|NULL|20|20|20|5|NULL; " & InJune
' The date of the start itself takes no order from before it.
prm.BaslangicOncesiSipTarih = #2026-06-15#
Plan prm
Assert.Equal PlanRows(), "2026-06-12|000000000000000|K001|NULL|NULL|20|20|20|5|NULL; " & InJune

' Every product marked for planning, once, without a quantity, on a base date after the range: K001 with the minimum
' stock of its newest validity. K002 is a component, K003 is not planned and K004 has nothing in force.
Db.Run "DELETE FROM TBLMRPPLAN"
Set prm = FromOrders()
prm.UrunTipi = mutTumMamuller
prm.BitisTarihi = #2026-06-30#
prm.BazTarihi = #2026-08-01#
Const Products = "2026-08-01|000000000000000|K001|NULL|NULL|0|0|0|8|NULL; 2026-08-01|000000000000000|K005|A|NULL|0|0|0|1|NULL; 2026-08-01|000000000000000|K005|B|NULL|0|0|0|3|NULL"
Plan prm
Assert.Equal PlanRows(), Products
Plan prm
Assert.Equal PlanRows(), Products

' Both: the orders first; then the products that they have not planned on the base date.
Db.Run "DELETE FROM TBLMRPPLAN"
Set prm = FromOrders()
prm.UrunTipi = 2
prm.BazTarihi = #2026-06-20#
Plan prm
Assert.Equal PlanRows(), _
    "2026-06-20|000000000000000|K001|NULL|NULL|12|12|12|5|NULL; 2026-06-20|000000000000000|K005|A|NULL|0|0|0|1|NULL; " & _
    "2026-06-20|000000000000000|K005|B|NULL|0|0|0|3|NULL; 2026-06-30|000000000000000|K005|A|NULL|3|3|3|1|NULL; " & _
    "2026-06-30|000000000000000|K005|B|NULL|7|7|7|3|NULL; 2026-07-05|000000000000000|K001|NULL|NULL|3|3|3|8|NULL; " & _
    "2026-07-10|000000000000000|K002|NULL|NULL|7|7|7|2|NULL"

' Items without recipes planned too: K002 loses its recipe, and K005, which is configured, has no row of its own.
Db.Run "DELETE FROM TBLMRPPLAN"
Db.Run "DELETE FROM TBLESNSTMAS WHERE STOKKODU = 'K002'"
Db.Run "UPDATE TBLSTSABIT SET YAPILANDIR = 'E' WHERE STOK_KODU = 'K005'"
Db.Run "INSERT INTO MRP2PARAM (RECETESIZSTKMGPAL) VALUES ('E')"
Plan FromOrders()
Assert.Equal PlanRows(), ByDay
Db.Run "DELETE FROM TBLMRPPLAN"
Set prm = FromOrders()
prm.UrunTipi = mutTumMamuller
prm.BazTarihi = #2026-08-01#
Plan prm
Assert.Equal PlanRows(), _
    "2026-08-01|000000000000000|K001|NULL|NULL|0|0|0|8|NULL; 2026-08-01|000000000000000|K002|NULL|NULL|0|0|0|2|NULL"

' A build that fails leaves the plan as it was, though it had cleared the range and written rows before the failing one.
Plan FromOrders()
Before = PlanRows()
Db.Run "ALTER TABLE TBLMRPPLAN WITH NOCHECK ADD CONSTRAINT NO_K002 CHECK (MAMUL_KODU <> 'K002')"
Refused "Plan FromOrders()", 700, "NO_K002"
Assert.Equal PlanRows(), Before
Db.Run "ALTER TABLE TBLMRPPLAN DROP CONSTRAINT NO_K002"
