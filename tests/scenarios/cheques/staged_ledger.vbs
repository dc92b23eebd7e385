' A company whose accountants take the lines over by hand.
Db.Run "UPDATE TBLPARAM SET MUHENTEG = 0, MUHCEVRIMICI = 0"
Dim count
For count = 1 To 2
    NewSlip csMSEN
    Take "M001", 100 * count, 1
    Save ektCekSenAlma
Next
Db.Run "INSERT INTO TBLBORDROMAS VALUES (0, 7, 2, '" & No("A1") & "') INSERT INTO KEFILTRA VALUES (0, '" & No("A1") & "')"
Db.Run "INSERT INTO MSENPARCA VALUES (0, '" & No("A1") & "'), (0, '" & No("A2") & "')"

' A returned note blocks the deletion, unless a switch allows it.
Db.Run "UPDATE MSEN SET SC_SONDUR = 'I' WHERE TUTAR = 100"
Assert.Fails "DeleteSlip csMSEN, Receiving, ""A1""", "işlem görmüş"
Db.Run "INSERT INTO KAVRIN..PRGOZELPRM (GRUPKOD, ANAHTAR, DEGER) VALUES ('CEKSENET', 'DURUMIADE', '')"
sirket = Empty
DeleteSlip csMSEN, Receiving, "A1"
Assert.Equal Db.Rows("SELECT KAYITTIPI, COUNT(*) FROM MUHAGEC GROUP BY KAYITTIPI ORDER BY 1"), "1|2; 3|2"
Assert.Equal Db.Rows("SELECT BORDRONO FROM TBLBORDROMAS UNION ALL SELECT BORDRO_NO FROM KEFILTRA " & _
                     "UNION ALL SELECT BORDRO_NO FROM MSENPARCA"), No("A2")

' Lines that were taken over leave a notice.
Db.Run "DELETE FROM MUHAGEC"
DeleteSlip csMSEN, Receiving, "A2"
Assert.Equal Db.Rows("SELECT KAYITTIPI, ACIKLAMA FROM MUHAGEC"), "5|" & No("A2") & " nolu alındı bordrosu silindi. MS"
