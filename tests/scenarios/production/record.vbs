' What a production-end record checks, how its slip is posted, and what the production library does with a range.
AddProduct
Bought "H1", "2026-01-05", 100, 2
Db.Run "UPDATE TBLPARAM SET LOCAL_DEPO = 'E'"
Db.Run "UPDATE TBLSTOKDP SET EKSIBAKIYE = 'E'"
Set s = Login()

Function Slip(n)
    Slip = Right(String(15, "0") & n, 15)
End Function

' The warehouses must exist where the company keeps them.
Set record = k.yeniUretim(s)
record.UretSon_FisNo = Slip(1)
record.UretSon_Mamul = "P"
record.UretSon_Miktar = 10
record.UretSon_Depo = 9
record.I_Yedek1 = 1
Refused "record.kayitYeni", 401, "Tanımsız giriş depo kodu"
record.UretSon_Depo = 2
record.I_Yedek1 = 9
Refused "record.kayitYeni", 401, "Tanımsız çıkış depo kodu"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLSTOKURS"), "0"

' A slip is posted whole: the record of 4 is posted with that of 10 before it.
Produced s, Slip(1), #2026-03-01#, 10
Set other = Produced(s, Slip(1), #2026-03-01#, 4)
other.kayitUretimSonu usdAktif, False, False
Assert.Equal Db.Rows("SELECT STHAR_GCMIK FROM TBLSTHAR WHERE STOK_KODU = 'P' ORDER BY INCKEYNO"), "10; 4"
Assert.Equal Db.Row("SELECT SUM(STHAR_GCMIK) FROM TBLSTHAR WHERE STOK_KODU = 'H1' AND FISNO = '" & Slip(1) & "'"), "30"
Set lost = k.yeniUretim(s)
lost.IncKeyNo = 99
Refused "lost.kayitUretimSonu usdAktif, False, False", 401, "Kayıt bulunamadı"
Refused "lost.kayitFisNoIleUretimSonu ""YOK"", usdAktif, False, False", 401, "Kayıt bulunamadı"

' A record of a product without a recipe is refused, though one before it on the slip has one.
Produced s, Slip(4), #2026-03-01#, 1
Set raw = Produced(s, Slip(4), #2026-03-01#, 1)
raw.UretSon_Mamul = "H1"
raw.kayitDuzelt
Refused "raw.kayitUretimSonu usdAktif, False, False", 700, "H1"
Assert.Equal Movements(Slip(4)), ""

' Where balances are kept, a negative one stops the slip only when the parameters say so; nothing of it is left.
Db.Run "UPDATE TBLURMPAR SET C_YEDEK1 = 'E', C_YEDEK2 = 'E'"
Set short = Produced(s, Slip(2), #2026-03-02#, 10)
Refused "short.kayitUretimSonu usdAktif, False, False", 700, "Eksi bakiyeli mal : F"
Refused "short.kayitUretimSonu usdAktif, False, False", 700, "Uretim sonu kayıt işleminde hata oluştu."
Assert.Equal Movements(Slip(2)), ""
Db.Run "UPDATE TBLURMPAR SET C_YEDEK2 = 'H'"
short.kayitUretimSonu usdAktif, False, False
Assert.Equal Db.Row("SELECT STHAR_GCMIK FROM TBLSTHAR WHERE STOK_KODU = 'P' AND FISNO = '" & Slip(2) & "'"), "10"

' The production library checks the range and posts the slips in it anew.
Set range = CreateObject("TalvorenX.UretSonEnteg")
range.BasMamKod = "YOK"
Refused "record.UretimSonuEntegre range", 401, "Tanımsız mamul kodu."
range.BasMamKod = ""
range.BasFisNo = "9"
Refused "record.UretimSonuEntegre range", 401, "Girilen fisno sistemde kayıtlı değil."
Produced s, Slip(3), #2026-03-03#, 2
range.BasFisNo = "2"
range.BitFisNo = "3"
record.UretimSonuEntegre range
Assert.Equal Db.Rows("SELECT FISNO, STHAR_GCMIK FROM TBLSTHAR WHERE STOK_KODU = 'P' ORDER BY FISNO, INCKEYNO"), _
             Slip(1) & "|10; " & Slip(1) & "|4; " & Slip(2) & "|10; " & Slip(3) & "|2"

' Switched off in the settings, it cannot be loaded.
Db.Setting "Software\Kavrin\5.0\Uretim", "Entegrasyon", False
Set k = CreateObject("TalvorenX.Kernel")
Set record = k.yeniUretim(Login())
Refused "record.UretimSonuEntegre range", 701, "TalvorenXUretim.so dosyası okunamadı"
