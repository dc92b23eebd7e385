' Free SQL of a user who is no administrator may read the users, but change none of them, nor read a password.
Const Promotion = "UPDATE TBLKULLANP SET ADMINMI = 'E' WHERE KULLANICI_NO = 1"
Const UpdateDenied = "The UPDATE permission was denied on the object 'TBLKULLANP', database 'DEMO', schema 'dbo'."
Const PasswordDenied = "The SELECT permission was denied on the column 'SIFRE' of the object 'TBLKULLANP'"

Db.Run "CREATE TABLE NOTLAR (NO INT PRIMARY KEY)"
DemoteAdmin
Set s = Login()
Set rs = k.yeniKavRS(s)
Set core = k.yeniKavrinCore(s)
Set q = core.DB.NewQuery
Set connection = s.GetQueryConnection(q)

Refused "rs.Calistir Promotion", 500, UpdateDenied
Assert.Fails "q.ExecSQL Promotion", UpdateDenied
Assert.Fails "connection.Execute Promotion", UpdateDenied
Refused "rs.Calistir ""DELETE FROM TBLKULLANPROGP""", 500, "The DELETE permission was denied on the object 'TBLKULLANPROGP'"
Refused "rs.Calistir ""UPDATE KULLANP SET ADMINMI = 'E'""", 500, UpdateDenied
Refused "rs.Calistir ""MERGE TBLKULLANP AS t USING (SELECT 1 AS K) AS s ON t.KULLANICI_NO = s.K " & _
        "WHEN MATCHED THEN UPDATE SET ADMINMI = 'E';""", 500, "permission was denied on the object 'TBLKULLANP'"
Refused "rs.Calistir ""UPDATE TBLKULPARAM SET MIN_SIFRE_UZ = 0""", 500, "on the object 'TBLKULPARAM'"
Refused "rs.Calistir ""DROP TABLE TBLKULLANP""", 500, "The ALTER permission was denied on the object 'TBLKULLANP'"
Refused "rs.Calistir ""CREATE TRIGGER T ON NOTLAR FOR INSERT AS " & Promotion & """", 500, "(KavrinMS-42000,262)"
Refused "rs.Ac ""SELECT * FROM TBLKULLANP""", 500, PasswordDenied
Assert.Fails "q.OpenSQL ""SELECT KULLANICI_NO FROM KULLANP WHERE SIFRE LIKE 'A%'""", PasswordDenied

q.TableName = "TBLKULLANP"
Set q.MasterFields = core.Win32.NewStringList
q.MasterFields.Text = "SUBE_KODU" & vbLf & "KULLANICI_NO"
Assert.Fails "q.OpenSQL ""SELECT ADMINMI FROM TBLKULLANP""", PasswordDenied

Assert.IsTrue rs.Ac("SELECT KULLANICI_NO, ADMINMI FROM KULLANP")
Assert.Equal rs.Fields(1).AsString, "H"
rs.Calistir "INSERT INTO NOTLAR VALUES (1)"
Assert.Equal Db.Row("SELECT ADMINMI FROM TBLKULLANP") & Db.Row("SELECT COUNT(*) FROM NOTLAR"), "H1"
Refused "s.AdminKavrinKullanici = True", 301, "haklarınız yetersiz"

' Nor the system database's scripts, registry, company list and program parameters; the company's parameters are
' the users' to write, and the library's own members write the registry for anyone.
Refused "rs.Calistir ""INSERT INTO KAVRIN..KAVRINSCRIPT (KAVRINURUNNO, FORMADI, SCRIPTKOD) VALUES (1, 'F', 'x')""", _
        500, "The INSERT permission was denied on the object 'KAVRINSCRIPT', database 'KAVRIN', schema 'dbo'."
Refused "rs.Calistir ""UPDATE KAVRIN..KAVRINREGISTRY SET REGNUMBERVAL = 1""", 500, "on the object 'KAVRINREGISTRY'"
Refused "rs.Calistir ""DELETE FROM KAVRIN..SIRKETLER30""", 500, "The DELETE permission was denied on the object 'SIRKETLER30'"
Refused "rs.Calistir ""INSERT INTO KAVRIN..PRGOZELPRM (GRUPKOD, ANAHTAR) VALUES ('G', 'A')""", 500, "object 'PRGOZELPRM'"
Refused "rs.Calistir ""DROP TABLE KAVRIN..KAVRINSCRIPT""", 500, "The ALTER permission was denied on the object 'KAVRINSCRIPT'"
rs.Calistir "UPDATE TBLPARAM SET MH_HES_ENT = 'H'"
Set registry = core.Registry
registry.OpenKey "notlar", False
registry.WriteString "son", "bir"
Assert.Equal Db.Row("SELECT MH_HES_ENT FROM TBLPARAM") & Db.Row("SELECT REGBLOBVAL FROM KAVRIN..KAVRINREGISTRY"), "Hbir"

' A record set without a login reads the system database, and writes nothing there.
Assert.Equal k.yeniNavigationKavRS("KAVRIN", "SELECT SIRKET FROM SIRKETLER30").Fields(0).AsString, "DEMO"
Refused "Set reader = k.yeniNavigationKavRS(""KAVRIN"", ""INSERT INTO KAVRINSCRIPT (KAVRINURUNNO, FORMADI) " & _
        "VALUES (1, 'F') SELECT 1"")", 500, "on the object 'KAVRINSCRIPT'"
Refused "Set reader = k.yeniNavigationKavRS(""KAVRIN"", ""UPDATE KUR SET BIRIM = 0 SELECT 1"")", 500, "because the connection is read-only"
Assert.Equal Db.Row("SELECT COUNT(*) FROM KAVRIN..KAVRINSCRIPT") & Db.Row("SELECT COUNT(*) FROM KAVRIN..SIRKETLER30"), "01"

' The library's own members still write what they check, and its login reads the passwords.
Dim least
Assert.Equal s.SifreDegistir(AdminPassword, "yeni sifre", "yeni sifre", least), sdOK
Set s = LoginAs("ADMIN", "yeni sifre")

' A record set without a login reads no password either.
Refused "Set reader = k.yeniNavigationKavRS(""DEMO"", ""SELECT SIFRE1 FROM TBLKULLANP"")", 500, "the column 'SIFRE1'"
Assert.Equal k.yeniNavigationKavRS("DEMO", "SELECT COUNT(*) FROM KULLANP").Fields(0).AsInteger, 1

' An administrator's free SQL may do all of it.
Db.Run "UPDATE TBLKULLANP SET ADMINMI = 'E'"
Set s = LoginAs("ADMIN", "yeni sifre")
Set rs = k.yeniKavRS(s)
Assert.IsTrue rs.Ac("SELECT SIFRE FROM TBLKULLANP")
Assert.Equal rs.Fields(0).AsString, Db.Row("SELECT SIFRE FROM TBLKULLANP")
rs.Calistir "UPDATE TBLKULLANP SET ISIM_SOYAD = 'Yönetici' UPDATE TBLKULPARAM SET MIN_SIFRE_UZ = 3"
Assert.Equal Db.Row("SELECT ISIM_SOYAD, MIN_SIFRE_UZ FROM TBLKULLANP, TBLKULPARAM"), "Yönetici|3"

' Unless the administrator acts as a user.
s.AdminKavrinKullanici = False
Refused "rs.Ac ""SELECT SIFRE FROM TBLKULLANP""", 500, PasswordDenied
