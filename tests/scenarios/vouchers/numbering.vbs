' Numbers, and which row a line object means.
Db.Run "INSERT INTO TBLDEKONO (SUBE_KODU, SERI_NO, DEKONT_NO) VALUES (7, 'A', 50)"
Set s = Login()

NewLine("M", "770-01-001", "B", 1).MDekont doEkle
Assert.Equal Db.Rows("SELECT SUBE_KODU, DEKONT_NO FROM TBLDEKONO ORDER BY SUBE_KODU"), "0|2; 7|50"

' After the save IncKeyNo is the movement's number, which here is also the first line's row number.
Set d = NewLine("C", "M001", "B", 2)
d.CDekont doEkle
Assert.Equal d.Dekont_No, 2
Assert.Equal CStr(d.IncKeyNo), Db.Row("SELECT INCKEYNO FROM TBLDEKOTRA WHERE DEKONT_NO = 1")
d.kayitSil
Assert.Equal Db.Rows("SELECT DEKONT_NO FROM TBLDEKOTRA"), "1"

' A save that is rolled back gives its number up.
Db.Run "UPDATE TBLCASABIT SET C_YEDEK1 = 'C' WHERE CARI_KOD = 'S002'"
Set d = NewLine("C", "S002", "A", 3)
Refused "d.CDekont doEkle", 700, "Cari kayıt kilitli."
Assert.Equal d.Dekont_No, 0
NewLine("M", "770-01-001", "B", 4).MDekont doEkle
d.Kod = "S001"
d.CDekont doEkle

' The counter passes over a number that a client took.
Set d = NewLine("M", "770-01-001", "B", 5)
d.Dekont_No = 5
d.Sira_No = 9
d.MDekont doEkle
NewLine("M", "770-01-001", "B", 6).MDekont doEkle
Assert.Equal Db.Rows("SELECT DEKONT_NO, SIRA_NO, TUTAR FROM TBLDEKOTRA ORDER BY DEKONT_NO"), "1|1|1; 3|1|4; 4|1|3; 5|1|5; 6|1|6"

' In the client's transaction.
Set d = NewLine("C", "M001", "B", 7)
d.TransactSupport = False
d.KavrinTransaction ttBaslat
d.CDekont doEkle
d.KavrinTransaction ttGeriAl
Assert.Equal RowCount("TBLDEKOTRA"), 5

Dim series
For Each series In Array("", "A ", "AB0", "ABCD")
    Set d = NewLine("M", "770-01-001", "B", 8)
    d.Seri_No = series
    Refused "d.MDekont doEkle", 700, "Dekont numarası atanamadı. Seri kodunu kontrol edin."
Next

' Another branch's line with the same numbers is neither posted nor mistaken for ours.
Db.Run "INSERT INTO TBLDEKOTRA (SUBE_KODU, SERI_NO, DEKONT_NO, SIRA_NO, C_M, KOD, TUTAR) VALUES (7, 'A', 7, 1, 'M', 'X', 99)"
NewLine("B", "BNK01", "B", 9).BDekont doEkle
Assert.Equal Db.Row("SELECT BELGENO, TUTAR FROM TBLBNKHESTRA"), "A7|9"
Set d = LineOf("A", "7 AND SUBE_KODU = 7", 1)
Refused "d.kayitSil", 401, "Dekont sistemde bulunamadı"
Db.Run "DELETE FROM TBLDEKOTRA WHERE SUBE_KODU = 7"

DemoteAdmin
Grant 11, 2, "QI"
Set s = Login()
Set d = LineOf("A", 1, 1)
Refused "d.kayitSil", 301, "haklarınız yetersiz"
Refused "d.kayitDuzelt", 301, "haklarınız yetersiz"
