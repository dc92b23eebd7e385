Db.Run "UPDATE TBLSFATUPRM SET CARIDE_BOLUNSUN = 'E' INSERT INTO CAODEMAS (ODEKOD) VALUES ('3AY')" & _
       " INSERT INTO CAODETRA (ODEKOD, SIRANO, VADETIPI, GUN, ORAN)" & _
       " VALUES ('3AY', 1, 1, 30, 33.33), ('3AY', 2, 1, 30, 33.33), ('3AY', 3, 1, 30, 33.33)"

Function Instalments(n)
    Instalments = Db.Rows("SELECT DATEDIFF(DAY, TARIH, VADE_TARIHI), BORC FROM TBLCAHAR" & _
                          " WHERE BELGE_NO = '" & No(n) & "' ORDER BY 1")
End Function

Set f = NewDocument(ftSFat, "M001", 1)
AddLine f, "K005", 1, 200
f.VadeEkle 10, 100
f.VadeleriTemizle
f.VadeEkle 30, 60
Refused "f.VadeEkle 30, 10", 402, "Tekrarlı gün."
Refused "f.VadeEkle 60, 50", 0, "Hatalı bölüm oranı."
Refused "f.VadeEkle 60, -5", 0, "Hatalı bölüm oranı."
f.VadeEkle 60, 40
f.kayitYeni
Assert.Equal Instalments(1), "30|120; 60|80"
Assert.Equal f.Ust.ODEMEGUNU, 42

Set f = NewDocument(ftSFat, "M001", 2)
AddLine f, "K005", 1, 100
f.Ust.OdemeKodu = "YOK"
Refused "f.kayitYeni", 203, "Tanımsız ödeme kodu."
f.Ust.OdemeKodu = "3AY"
f.HesaplamalariYap
f.kayitYeni
Assert.Equal Instalments(2), "30|33.33; 60|33.33; 90|33.34"

' Without a split, the days are the last that the client gave.
Set f = NewDocument(ftSFat, "M002", 3)
AddLine f, "K005", 1, 100
f.HesaplamalariYap
Assert.Equal f.Ust.ODEMEGUNU, 30
f.Ust.ODEMETARIHI = #2026-06-25#
f.HesaplamalariYap
Assert.Equal f.Ust.ODEMEGUNU, 10
f.Ust.ODEMEGUNU = 45
f.kayitYeni
Assert.Equal Instalments(3), "45|100"

For days = 1 To 15
    f.VadeEkle days, 1
Next
Refused "f.VadeEkle 16, 1", 206, "Vade sayısı aşıldı."
Refused "k.yeniFatura(Session(), ftAFat).VadeleriTemizle", 205, "Caride vade bölme"
