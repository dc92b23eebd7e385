' March 2026 begins on a Sunday. The weeks of the month run from Monday: the 1st is week 1, the 2nd to the 8th week 2,
' the 9th to the 15th week 3, the 16th to the 22nd week 4, the 23rd to the 29th week 1 again and the 30th and 31st
' week 2. Codes up to P1 take P1 alone (the empty first code is the empty text).

March = "2026-03-01|P1|C1|I|3|4|34 ABC 01|NULL; 2026-03-10|P2|KEEP|I|NULL|NULL|NULL|NULL;" & _
    " 2026-03-16|P1|C2|I|1|2|34 ABC 01|NULL; 2026-03-29|P1|C1|I|3|4|34 ABC 01|NULL;" & _
    " 2026-04-01|P1|APR|I|NULL|NULL|NULL|NULL"
Set visits = Planner(Session(), #2026-03-01#, #2026-03-31#, "", "P1")
Assert.Equal visits.EskiKayitlarSilinsin, True
visits.ZiyaretBilgileriOlustur
Assert.Equal Plan(), March
' Branch 0 belongs to plant 1.
Assert.Equal Db.Rows("SELECT DISTINCT ISLETME_KODU, BARKODOKUTTUMU, NEDENKOD, MNOT, ZIYARETEDILDIMI FROM DAGPLASZIYARET" & _
                     " WHERE CARIKOD LIKE 'C%'"), "1|0|-1||0"

' A second run replaces the range with the same rows.
visits.ZiyaretBilgileriOlustur
Assert.Equal Plan(), March

' Keeping the old rows, a run adds only the visits that are missing.
Db.Run "DELETE FROM DAGPLASZIYARET WHERE ZAMAN = '2026-03-16'"
visits.EskiKayitlarSilinsin = False
visits.ZiyaretBilgileriOlustur
Assert.Equal Plan(), March

' A last day before the first: nothing is deleted or planned.
Set visits = Planner(Session(), #2026-03-31#, #2026-03-01#, "", "")
visits.ZiyaretBilgileriOlustur
Assert.Equal Plan(), March

' A range that is no whole number of days fails, and leaves the plan as it was.
Set visits = Planner(Session(), #2026-03-01#, #2026-03-31 12:00#, "", "")
Refused "visits.ZiyaretBilgileriOlustur", 703, "'30.5' is not a valid integer value"
Assert.Equal Plan(), March

' P2 on Tuesday the 3rd and Wednesday the 4th (week 2): C3 is off the schedule on the Tuesday, with that day's orders,
' and on it on the Wednesday. P2 has no vehicle.
Set visits = Planner(Session(), #2026-03-03#, #2026-03-04#, "P2", "P2")
visits.ZiyaretBilgileriOlustur
Assert.Equal Db.Rows("SELECT ZAMAN, CARIKOD, C_YEDEK1, ZIYARETSIRA, DAGITIMSIRA, VASITANO FROM DAGPLASZIYARET" & _
                     " WHERE PLASIYERKOD = 'P2' ORDER BY ZAMAN"), _
             "2026-03-03|C3|D|7|0|; 2026-03-04|C3|I|5|6|; 2026-03-10|KEEP|I|NULL|NULL|NULL"

' A code that is no representative.
Set visits = Planner(Session(), #2026-03-01#, #2026-03-31#, "", "P9")
Refused "visits.ZiyaretBilgileriOlustur", 703, "P9 Tanımsız plasiyer kodu."
Assert.Equal Db.Row("SELECT COUNT(*) FROM DAGPLASZIYARET"), "7"

' With routes, a route's visits go to its representative, and the codes are routes: P1's own row of the day stays.
Db.Run "INSERT INTO DAGPARAM (ROTAUYGULAMASIVAR) VALUES ('1')"
Db.Run "INSERT INTO DAGROTASABIT (ROTAKODU, PLASIYERKODU) VALUES ('R1', 'P1')"
Db.Run "INSERT INTO DAGROTAZIYARETFREKANS (ROTAKODU, CARIKOD, HAFTA1, GUN7, ZIYARETSIRA7, DAGITIMSIRA7) VALUES" & _
       " ('R1', 'C4', '1', '1', 2, 8)"
Set visits = Planner(Session(), #2026-03-29#, #2026-03-29#, "R1", "R1")
visits.ZiyaretBilgileriOlustur
Assert.Equal Db.Rows("SELECT PLASIYERKOD, CARIKOD, C_YEDEK1, ZIYARETSIRA, DAGITIMSIRA, VASITANO, ROTAKODU" & _
                     " FROM DAGPLASZIYARET WHERE ZAMAN = '2026-03-29' ORDER BY CARIKOD"), _
             "P1|C1|I|3|4|34 ABC 01|NULL; P1|C4|I|2|8|34 ABC 01|R1"
visits.BitisKodu = "P1"
Refused "visits.ZiyaretBilgileriOlustur", 703, "P1 Tanımsız rota kodu."
