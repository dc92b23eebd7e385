Set s = Login()

Function Change(old, wanted)
    Dim least
    Change = s.SifreDegistir(old, wanted, wanted, least)
End Function

Db.Run "UPDATE TBLKULPARAM SET MIN_SIFRE_UZ = 4; UPDATE TBLKULLANP SET ISIM_SOYAD = 'Kar (Buz Işık'"
Assert.Equal Change("wrong", "yeni"), sdYanlisEskiSifre
Assert.Equal Change("open-sesame", "open-sesame"), sdBirOncekiSifre
s.SifreDegistir "open-sesame", "yeni", "yenI", least, result
Assert.Equal result, sdYanlisOnaySifre
s.SifreDegistir "open-sesame", "şşş", "şşş", least, result
Assert.Equal Array(result, least), Array(sdMinUzunluk, 4)

For Each rule In Array( _
        Array("BOSLUKYOK", "ab cd", 6), Array("RAKAMHARF", "abcdefgh", 14), Array("ALFANUMERIK", "abc12345", 15), _
        Array("BUYUKKUCUKHARF", "abc12345", 13), Array("KULISMIYOK", "1admin2", 9), Array("ISIMSOYADYOK", "x(buzx", 7), _
        Array("ISIMSOYADYOK", "1ışık", 8), Array("TEKRARLIYOK", "a€€€b", 10), _
        Array("TEKRARLIYOK", "aaa1b", 10), Array("TEKRARLIYOK", "1b000", 10), Array("KULISMIPARCASIYOK", "xdmix", 12), _
        Array("ISARETLEBASLAMASIN", "?abcd", 11))
    Db.Run "UPDATE TBLKULPARAM SET " & rule(0) & " = 'E'"
    Assert.Equal Array(rule(1), Change("open-sesame", rule(1))), Array(rule(1), rule(2))
    Db.Run "UPDATE TBLKULPARAM SET " & rule(0) & " = 'H'"
Next

' Blanks around a password count neither here nor at the login.
Assert.Equal Change("open-sesame", " pass1 "), sdOK
Assert.Equal s.KullaniciKontrol("ADMIN", "pass1"), lrOK
Assert.Equal s.KullaniciKontrol("ADMIN", "open-sesame"), lrInvalidPassword

' Eight earlier passwords are remembered. Two alike in a row are no repetition: the rule stays on meanwhile.
Db.Run "UPDATE TBLKULPARAM SET TEKRARLIYOK = 'E'"
For i = 2 To 8
    Assert.Equal Change("pass" & (i - 1), "pass" & i), sdOK
Next
Assert.Equal Change("pass8", "open-sesame"), sdEskiSifre
Assert.Equal Change("pass8", "pass9"), sdOK
Assert.Equal Change("pass9", "open-sesame"), sdOK

' A row of the old method keeps its password as it does a name, here "admin", and is blind to case.
Db.Run "UPDATE TBLKULLANP SET YENIYONTEM = 'H', SIFRE = KULLANICI_ISIM"
Assert.Equal s.KullaniciKontrol("ADMIN", "Admin"), lrOK
Assert.Equal Change("Admin", "Modern"), sdOK
Assert.Equal s.KullaniciKontrol("ADMIN", "Modern"), lrOK
Assert.Equal s.KullaniciKontrol("ADMIN", "MODERN"), lrInvalidPassword

Db.Run "UPDATE TBLKULPARAM SET MIN_SIFRE_UZ = 0, YEDEK1 = 'E'"
Assert.Equal Change("Modern", ""), sdOK
Assert.Equal s.KullaniciKontrol("ADMIN", ""), lrNullPassword
Db.Run "UPDATE TBLKULPARAM SET YEDEK1 = 'H'"
Assert.Equal s.KullaniciKontrol("ADMIN", ""), lrInvalidPassword
