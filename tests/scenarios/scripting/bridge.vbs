Start

' The session's values, as the suite's other programs read and write them: both sides see a change at once.
Set bridge = core.Session.DataGlobal.Session
Assert.Equal bridge.KullaniciNo & " " & bridge.SubeKodu & " " & bridge.IsletmeKodu & " " & bridge.KapsamAlani, _
             "1 0 1 SUBE_KODU"
bridge.FirmaAdi = "Demo Ticaret"
Assert.Equal core.Session.FirmaAdi, "Demo Ticaret"
bridge.LocalDepo = True
Assert.IsTrue core.Session.DataGlobal.Session.LocalDepo
' What the login decides stays as it decided.
Assert.Fails "bridge.AdminMi = False", "AdminMi"
Assert.Fails "bridge.IsletmeKodu = 2", "IsletmeKodu"
Assert.IsTrue core.Session.AdminMi

Set invoices = bridge.FaturaEntegrasyon
Assert.IsTrue invoices Is bridge.FaturaEntegrasyon
invoices.KdvOrani(7) = 18
invoices.IndKdvHesKod(7) = "191.18"
Assert.Equal core.Session.DataGlobal.Session.FaturaEntegrasyon.KdvOrani(7), 18
Assert.Equal core.Session.DataGlobal.Session.FaturaEntegrasyon.IndKdvHesKod(7), "191.18"
Assert.Fails "invoices.KodunDegeri(5)", "Hatalı sıra numarası."
bridge.BCekEntegrasyon.HesKod = "103"
Assert.Equal bridge.BCekEntegrasyon.HesKod & " " & bridge.BSenEntegrasyon.HesKod, "103 321-01-001"

bridge.CustomPrm.Add "GENEL", "DENEME", "1"
Assert.IsTrue core.Win32.CustomParamExists("GENEL", "DENEME")
Assert.Equal bridge.CustomPrm.ReadInteger("GENEL", "DENEME"), 1

Set levels = bridge.AccountRecord
levels.SeviyeUzunlugu(2) = 3
Assert.Equal levels.SeviyeUzunlugu(2), 3
Assert.Fails "levels.SeviyeUzunlugu(11) = 3", "Range check error"
