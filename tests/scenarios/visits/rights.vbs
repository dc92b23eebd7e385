' The plan is built under module 36, program 11, with the right to change. A user without it is refused before anything
' is deleted, and the plan stays as it was.
Before = "2026-03-10|P1|OLD|I|NULL|NULL|NULL|NULL; 2026-03-10|P2|KEEP|I|NULL|NULL|NULL|NULL;" & _
    " 2026-04-01|P1|APR|I|NULL|NULL|NULL|NULL"
DemoteAdmin
Set clerk = Planner(Login(), #2026-03-01#, #2026-03-31#, "", "P1")
Refused "clerk.ZiyaretBilgileriOlustur", 301, "haklarınız yetersiz"
Assert.Equal Plan(), Before

' The right to look is not enough.
Grant 36, 11, "Q"
Set clerk = Planner(Login(), #2026-03-01#, #2026-03-31#, "", "P1")
Refused "clerk.ZiyaretBilgileriOlustur", 301, "haklarınız yetersiz"
Assert.Equal Plan(), Before

Db.Run "UPDATE TBLKULLANPROGP SET DUZELTME = 'E' WHERE MODUL_NO = 36"
Set clerk = Planner(Login(), #2026-03-01#, #2026-03-31#, "", "P1")
clerk.ZiyaretBilgileriOlustur
Assert.Equal Plan(), "2026-03-01|P1|C1|I|3|4|34 ABC 01|NULL; 2026-03-10|P2|KEEP|I|NULL|NULL|NULL|NULL;" & _
                     " 2026-03-16|P1|C2|I|1|2|34 ABC 01|NULL; 2026-03-29|P1|C1|I|3|4|34 ABC 01|NULL;" & _
                     " 2026-04-01|P1|APR|I|NULL|NULL|NULL|NULL"
