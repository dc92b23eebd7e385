Assert.Equal k.sayiYuvarla(-1.005, 2), -1.01
Assert.Fails "k.sayiYuvarla 1, 256", "Range check error"
Assert.Equal k.SifreAc(42, k.SifreYap(42, "Gizli şey")), "Gizli şey"
Assert.Equal Len(k.SifreYap(7, "Çağrı Şen")), 12
Assert.Fails "k.SifreYap 7, ""Олег""", "Code page 1254 has no ""О"""

k.KilitYap 5 : k.KilitYap 5 : k.KilitAc 5 : k.KilitAc 5
Refused "k.KilitAc 5", 700, "Kilit açılamadı."

' The token stands for the database password of the settings.
Assert.Equal k.yeniSirket(vtMSSQL, "DEMO", k.RegistryDBUser, k.RegistryDBPassword, "ADMIN", AdminPassword, 0).Name, "DEMO"

Refused "k.yeniSirketAktifEXE Nothing", 103, "ID değeri alınamadı"
Refused "k.yeniSirketAktifEXE k", 104, "Core arayüzü alınamadı"

Db.Run "UPDATE TBLPARAM SET FIAT_SISTEMI = 'E'"
Set s = Login()
Assert.Equal Array(k.yeniParametre(s).OzelFiyatSistemi, k.yeniParametre(s).Proje), Array(True, False)
Refused "s.HataVer 10, ""x"", ""y""", 10, "Hata Kodu : 10" & vbCrLf & "Detay : y" & vbCrLf & vbCrLf & "x"
Assert.Equal k.SonKavrinHata.Hata & k.SonKavrinHata.Detay, "xy"

Set rs = k.yeniKavRS(s)
Assert.Equal rs.Name, "QVObj_TKavRS" & Right("0000000" & Hex(rs.Handle), 8)
Refused "rs.Name = ""X""", 1, "111"
Assert.Equal rs.Name, "X"
Assert.Equal rs.getirAktifNDS(ndsMiktar), 3

s.BeginVURBlockPrg 5, 2
s.EndVURBlockPrg
Assert.Fails "s.EndVURBlockPrg", "List index"

s.ModulIslemTipi = "1234567890"
Assert.Equal Login().ModulIslemTipi, "12345678"
s.ModulIslemTipi = ""
