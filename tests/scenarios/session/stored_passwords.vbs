Set s = Login()

' A salted hash that names its cost, which this company's settings keep low.
Assert.Contains Db.Row("SELECT SIFRE FROM TBLKULLANP"), "$argon2id$v=19$m=8,t=1,p=1$"

' Under this key the 32-bit digest of the first password is that of the second, as a forger would find.
Db.Setting "Software\Kavrin\5.0\Guvenlik", "SifreAnahtari", 20260615
Const Real = "Forged039020", Forged = "Forged081229"
Set k = CreateObject("TalvorenX.Kernel")
Set s = Login()

Dim least, result
s.SifreDegistir AdminPassword, Real, Real, least, result
Assert.Equal result, sdOK
Assert.Equal s.KullaniciKontrol("ADMIN", Forged), lrInvalidPassword
Assert.Equal s.KullaniciKontrol("ADMIN", Real), lrOK

' A row that still holds the digest is let in once and then holds the hash.
Db.Run "UPDATE TBLKULLANP SET SIFRE = '2140598588'"
LoginAs "ADMIN", Real
Assert.Contains Db.Row("SELECT SIFRE FROM TBLKULLANP"), "$argon2id$"
Assert.Equal s.KullaniciKontrol("ADMIN", Forged), lrInvalidPassword
Assert.Equal s.KullaniciKontrol("ADMIN", Real), lrOK

' The earlier passwords are hashes too, which a change verifies.
s.SifreDegistir Real, "Another.one", "Another.one", least, result
Assert.Equal result, sdOK
s.SifreDegistir "Another.one", Real, Real, least, result
Assert.Equal result, sdEskiSifre
s.SifreDegistir "Another.one", Forged, Forged, least, result
Assert.Equal result, sdOK

' Earlier builds made the digest of a password beyond ASCII from its UTF-8 bytes: such a row, too, lets it in once.
Db.Setting "Software\Kavrin\5.0\Guvenlik", "SifreAnahtari", 2377579501
Set k = CreateObject("TalvorenX.Kernel")
Db.Run "UPDATE TBLKULLANP SET SIFRE = '912528633'"
LoginAs "ADMIN", "Çağrı-Şifre1"
Assert.Contains Db.Row("SELECT SIFRE FROM TBLKULLANP"), "$argon2id$"

' The digest of the empty password is "0", as rows without a password held: an empty password never logs in, by a
' digest, a hash or the old method's form, and no row is upgraded by it.
Db.Run "UPDATE TBLKULLANP SET SIFRE = '0'"
Assert.Equal s.KullaniciKontrol("ADMIN", ""), lrInvalidPassword
Assert.Equal s.KullaniciKontrol("ADMIN", "   "), lrInvalidPassword
Assert.Equal Db.Row("SELECT SIFRE FROM TBLKULLANP"), "0"
Db.Run "UPDATE TBLKULLANP SET YENIYONTEM = 'H', SIFRE = ''"
Assert.Equal s.KullaniciKontrol("ADMIN", ""), lrInvalidPassword
