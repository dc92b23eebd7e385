Db.Run "CREATE TABLE TALEP (NO INT, ONAYNUM INT, ONAYTIPI CHAR(1))"
Db.Run "INSERT INTO TBLWORKPATHTRA VALUES (0, 'P', 1, 1), (0, 'P', 2, 5), (0, 'P', 2, 6), (0, 'P', 3, 7)"
Set s = Login()

Function Start()
    With k.yeniIsAkis(s)
        .PATHKODU = "P" : .DURUMU = wfdBeklemede : .WFPROCESSTYPE = wfproInsert
        .Calistir
        Start = .IncKeyNo
    End With
    Db.Run "INSERT INTO TALEP VALUES (1, " & Start & ", 'B')"
End Function

Sub Decide(user, decision)
    With k.yeniIsAkis(s)
        .PATHKODU = "P" : .ONAYNUMARASI = number : .KULLANICINO = user : .DURUMU = wfdBeklemede
        .WFONTABLES = tables : .WFPROCESSTYPE = decision
        .Calistir
    End With
End Sub

Function Steps()
    Steps = Db.Rows("SELECT KULLANICINO, DURUMU FROM TBLWORKFLOWTRA WHERE ONAYNUMARASI = " & number & " ORDER BY INCKEYNO")
End Function

Function State()
    State = Db.Row("SELECT ONAYTIPI FROM TALEP WHERE ONAYNUM = " & number)
End Function

tables = "TALEP,"
number = Start()
Decide 1, wfproOnay
Assert.Equal Steps(), "1|O; 5|B; 6|B"

Assert.Fails "Decide 9, wfproOnay", "onay yolunda tanımlı değil"
Assert.Equal Array(Steps(), State()), Array("1|O; 5|B; 6|B", "B")

Decide 6, wfproOnay
tables = "TALEP SET NO = 2 --"
Assert.Fails "Decide 7, wfproOnay", "TALEP SET NO"
Assert.Equal Array(Steps(), State()), Array("1|O; 5|O; 6|O; 7|B", "B")
tables = "TALEP,"
Decide 7, wfproOnay
Assert.Equal Array(Steps(), State()), Array("1|O; 5|O; 6|O; 7|O", "A")

' A rejection goes back, and ends at the first step.
number = Start()
Decide 1, wfproOnay
Decide 5, wfproRed
Assert.Fails "Decide 1, wfproRed", "ilk adımında reddedildi"
Assert.Equal Array(Steps(), State()), Array("1|O; 5|R; 6|R; 1|R", "B")

' A delegation skips to the last step.
Db.Run "INSERT INTO TBLWORKPATHOPERATOR VALUES (0, 'P', 1, 'B', 1, NULL)"
number = Start()
Decide 1, wfproOnay
Set approval = k.yeniIsAkis(s)
approval.ONAYNUMARASI = number
approval.IsAkistanSil
Assert.Equal Steps(), "1|O; 7|S"

' The object also edits the rows themselves.
Set approval = k.yeniIsAkis(s)
Refused "approval.kayitYeni", 502, "Yeni kayıt için saha atamaları yapılmalı"
approval.Aciklama = "Ayşe'ye sor"
Refused "approval.kayitDuzelt", 501, "INCKEYNO sahası/sahaları için değer ataması yapılmalı"
Refused "approval.SonKayitNoAl = True", 205, "Son kayıt numarası"
approval.IncKeyNo = number
approval.kayitDuzelt
Assert.Equal Db.Rows("SELECT INCKEYNO, DURUMU FROM TBLWORKFLOWTRA WHERE ACIKLAMA = 'Ayşe''ye sor'"), number & "|O"
approval.kayitSil
Assert.Equal Steps(), "7|S"
