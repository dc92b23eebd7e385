Db.Run "CREATE TABLE NOTLAR (NO INT PRIMARY KEY, METIN VARCHAR(20), TUTAR FLOAT, TARIH DATETIME)"
Set s = Login()
Set rs = k.yeniKavRS(s)
Set other = k.yeniKavRS(s)

' All objects of a session share its transaction.
rs.KavrinTransaction ttBaslat
rs.Calistir "INSERT INTO NOTLAR VALUES (1, 'Ayşe''nin $1 notu', 12.5, '2026-03-05')"
other.Calistir "INSERT INTO NOTLAR (NO) VALUES (2)"
Refused "other.Calistir ""INSERT INTO NOTLAR (NO) VALUES (2)""", 500, "KavrinMS-23000,2627"
Assert.Equal Db.Rows("SELECT NO FROM NOTLAR"), ""
other.KavrinTransaction ttBitir

rs.KavrinTransaction ttBaslat
other.Calistir "DELETE NOTLAR"
rs.KavrinTransaction ttGeriAl
Assert.Equal Db.Rows("SELECT NO FROM NOTLAR ORDER BY NO"), "1; 2"

Assert.IsTrue rs.Ac("SELECT * FROM NOTLAR ORDER BY NO")
Assert.Equal rs.FieldCount, 4
Set text = rs.FieldByName("metin")
Assert.Equal Array(text.AsString, rs.Fields(2).AsFloat, rs.Fields(3).AsDateTime), Array("Ayşe'nin $1 notu", 12.5, #2026-03-05#)
rs.SonrakiK
Assert.Equal Array(text.AsString, rs.Fields(2).AsFloat, rs.EOF), Array("", 0, False)
rs.SonrakiK
rs.SonrakiK
Assert.IsTrue rs.EOF
rs.IlkK
Assert.Equal rs.Fields(0).AsInteger, 1

Refused "rs.FieldByName ""YOK""", 201, "Sahaya ulaşılırken hata oluştu."
Refused "rs.Ac ""SELECT * FROM YOK""", 500, "Sorgu Açılamadı"
Assert.Fails "x = text.AsString", "closed"
Assert.IsFalse rs.Ac("SELECT * FROM NOTLAR WHERE NO = 3")

' A record set without a login cannot write, by whatever road.
Set reader = k.yeniNavigationKavRS("DEMO", "SELECT COUNT(*) FROM NOTLAR")
Assert.Equal reader.Fields(0).AsInteger, 2
Refused "reader.Calistir ""DELETE NOTLAR""", 205, "yazma amaçlı kullanılamaz"
Refused "reader.Ac ""DELETE NOTLAR""", 500, "read-only"
Refused "k.yeniKavRS(reader.Sirket).Calistir ""DELETE NOTLAR""", 500, "read-only"

' A transaction that is left open ends with its session.
rs.KavrinTransaction ttBaslat
rs.Calistir "DELETE NOTLAR"
Set text = Nothing : Set rs = Nothing : Set other = Nothing : Set s = Nothing
Db.Run "INSERT INTO NOTLAR (NO) VALUES (3)"
Assert.Equal Db.Row("SELECT COUNT(*) FROM NOTLAR"), "3"
