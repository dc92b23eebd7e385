' Two representatives: P1 drives 34 ABC 01; customers outside P2's schedule are planned for P2 too.
Db.Run "INSERT INTO CARIPLASIYER (PLASIYER_KODU, ROUTEDISICARIYUKLESINMI) VALUES ('P1', '0'), ('P2', '1')"
Db.Run "INSERT INTO DAGVASITABILGI (PLASIYERKOD, PLAKANO) VALUES ('P1', '34 ABC 01')"

' P1 visits C1 on Sundays of the first week (visit 3, delivery 4) and C2 on Mondays of the fourth (1 and 2); P2 visits
' C3 on Wednesdays of the second week (5 and 6), and would see it seventh on a Tuesday.
Db.Run "INSERT INTO DAGZIYARETFREKANS (PLASIYERKOD, CARIKOD, HAFTA1, GUN7, ZIYARETSIRA7, DAGITIMSIRA7) VALUES" & _
       " ('P1', 'C1', '1', '1', 3, 4)"
Db.Run "INSERT INTO DAGZIYARETFREKANS (PLASIYERKOD, CARIKOD, HAFTA4, GUN1, ZIYARETSIRA1, DAGITIMSIRA1) VALUES" & _
       " ('P1', 'C2', '1', '1', 1, 2)"
Db.Run "INSERT INTO DAGZIYARETFREKANS (PLASIYERKOD, CARIKOD, HAFTA2, GUN3, ZIYARETSIRA3, DAGITIMSIRA3, ZIYARETSIRA2)" & _
       " VALUES ('P2', 'C3', '1', '1', 5, 6, 7)"

' Rows of an earlier plan: one in March for each representative, and one in April.
Db.Run "INSERT INTO DAGPLASZIYARET (ZAMAN, PLASIYERKOD, CARIKOD, C_YEDEK1) VALUES ('2026-03-10', 'P1', 'OLD', 'I')," & _
       " ('2026-03-10', 'P2', 'KEEP', 'I'), ('2026-04-01', 'P1', 'APR', 'I')"

Dim company
Function Session()
    If IsEmpty(company) Then Set company = Login()
    Set Session = company
End Function

' The plan's rows: day, representative, customer, kind, visit and delivery order, vehicle and route.
Function Plan()
    Plan = Db.Rows("SELECT ZAMAN, PLASIYERKOD, CARIKOD, C_YEDEK1, ZIYARETSIRA, DAGITIMSIRA, VASITANO, ROTAKODU" & _
                   " FROM DAGPLASZIYARET ORDER BY ZAMAN, PLASIYERKOD, CARIKOD")
End Function

' A planner for the days and codes.
Function Planner(session, firstDay, lastDay, firstCode, lastCode)
    Dim visits
    Set visits = k.yeniDagZiyaretBilgi(session)
    visits.BaslangicTarihi = firstDay
    visits.BitisTarihi = lastDay
    visits.BaslangicKodu = firstCode
    visits.BitisKodu = lastCode
    Set Planner = visits
End Function
