Start
Set r = core.Registry
r.OpenKey "  ", False
Assert.Fails "r.ReadString ""a""", "Kavrin key/AName value cannot be null"

r.OpenKey " o'key ", False
Assert.Equal r.CurrentPath, "0\0\MACHINE\O'KEY"
Assert.Fails "r.WriteInteger "" "", 1", "cannot be null"
Assert.Equal r.ReadBool("a") & r.ReadFloat("a") & r.ReadString("a"), "False0"

r.WriteInteger "a", 256
Assert.IsFalse r.ReadBool("A")
r.WriteString "a", "değer"
r.WriteBool "b", True
r.WriteString "c", "  "
Assert.Equal Db.Rows("SELECT REGNAME, REGNUMBERVAL, REGBLOBVAL FROM KAVRIN..KAVRINREGISTRY ORDER BY REGNAME"), _
             "A|NULL|değer; B|-1|NULL; C|NULL|NULL"
r.WriteDateTime "d", #2026-06-15 18:00#
Assert.Equal r.ReadDateTime("d"), #2026-06-15 18:00#

r.OpenKey "o'key", True
Assert.Equal r.CurrentPath, "0\1\" & UCase(core.Session.WindowsKullaniciAdi) & "_DEMO_0_1\O'KEY"
Assert.Equal r.ReadString("a"), ""
r.WriteFloat "a", 0.25
Assert.Equal r.ReadFloat("a"), 0.25
