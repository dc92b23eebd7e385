' The plan is built under module 30, program 4, where the right to look suffices, and only for dates that the user may
' work on. A refusal leaves the plan as it was.
SaveOrder 1, Array(Array("K001", 10, #2026-06-20#))
Db.Run "INSERT INTO TBLMRPPLAN (TARIH, SIPNO, MAMUL_KODU, MIKTAR) VALUES ('2026-06-20', '000000000000000', 'OLD', 1)"
Const Untouched = "2026-06-20|000000000000000|OLD|NULL|NULL|1|0|0|0|NULL"

' The requirements run needs the right to look at program 4 too. An item that is not planned plans nothing.
Set planning = k.yeniMrp(Session())
Assert.Equal planning.SirketListesi.Count, 0
planning.MGPCalistir
Assert.Equal Db.Row("SELECT COUNT(*) FROM MGPMAS"), "1"
Assert.Equal Db.Row("SELECT COUNT(*) FROM MRP"), "0"

DemoteAdmin
Set clerk = k.yeniMrp(Login())
Refused "clerk.MGPCalistir", 301, "Bu işlem için ""Kavrin Kullanıcı"" haklarınız yetersiz"
Set prm = FromOrders()
Refused "clerk.GereksinimPlanlamaOlustur prm", 301, "Başlangıç tarihini kontrol ediniz."
Assert.Equal PlanRows(), Untouched

' With the right to look, from 1 January to 30 June.
Grant 30, 4, "Q"
Db.Run "UPDATE TBLKULLANPROGP SET YEDEK5 = '2026-01-01', YEDEK6 = '2026-06-30' WHERE MODUL_NO = 30"
Set clerk = k.yeniMrp(Login())
Db.Run "DELETE FROM MGPMAS"
clerk.MGPCalistir
Assert.Equal Db.Row("SELECT COUNT(*) FROM MGPMAS"), "1"
Refused "clerk.GereksinimPlanlamaOlustur prm", 301, "Bitiş tarihini kontrol ediniz."
prm.BitisTarihi = #2026-06-30#
prm.BazTarihi = #2026-07-01#
Refused "clerk.GereksinimPlanlamaOlustur prm", 301, "Baz tarihini kontrol ediniz."
Assert.Equal PlanRows(), Untouched
prm.BazTarihi = Empty
clerk.GereksinimPlanlamaOlustur prm
Assert.Equal PlanRows(), "2026-06-20|000000000000000|K001|NULL|NULL|10|10|10|5|NULL"
