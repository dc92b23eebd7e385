' What the side operations refuse, before anything is written.
Db.Run "UPDATE TBLSTSABIT SET KILIT = 'E' WHERE STOK_KODU = 'K005'"
Db.Run "UPDATE TBLMUPLAN SET CALIS_BAG = 'E' WHERE HESAP_KODU = '120-01-001'"
Db.Run "INSERT INTO TBLBNKHESSABIT (KAVHESKODU, DOVIZTIPI, KILIT) VALUES ('USD', 1, 'H'), ('SHUT', 0, 'E')"
Set s = Login()

Sub Rule(side, code, change, errorCode, text)
    Set d = NewLine(side, code, "B", 100)
    Refused change & " : d." & side & "Dekont doEkle", errorCode, text
End Sub

Const Same = "d.Miktar = 0"
Rule "C", "M001", "d.C_M = ""M""", 203, "Cari dekont kaydı yapılırken C_M sahası C değerini almalıdır."
Rule "S", " ", Same, 202, "geçerli bir stok kodu"
Rule "C", "M001", "d.B_A = ""X""", 203, "B_A sahası"
Rule "B", "BNK01", "d.Tutar = 0", 203, "Tutar sahası 0 (sıfır) olamaz."
Rule "M", "770-01-001", "d.DovTL = """"", 203, "DovTL sahası"
Rule "C", "X' OR '1'='1", Same, 401, "<X' OR '1'='1> kodlu cari CASABIT üzerinde tanımsız."
Rule "C", "M001", "d.DovTL = ""D""", 203, "Dövizli işlemlerde döviz tipi girilmelidir."
Rule "C", "M001", "d.DOVTIP = 1", 203, "TL işlemlerinde döviz tipi girilmemelidir."
Rule "C", "M003", "d.DovTL = ""D"" : d.DOVTIP = 2", 203, "Cari ile dekont doviz tipleri uyumsuz."
Rule "M", "999", Same, 401, "MUPLAN tablosunda bulunamadı."
Rule "M", "770", Same, 203, "muavin olmalıdır."
Rule "M", "120-01-001", Same, 203, "cari bağlantısı var."
Rule "M", "770-01-001", "d.DovTL = ""D""", 203, "döviz kuru (DovKur) girilmemiş."
Rule "B", "NONE", Same, 401, "BNKHESSABIT üzerinde tanımsız."
Rule "B", "SHUT", Same, 203, "kodlu hesap kilitli."
Rule "B", "USD", Same, 203, "dövizsiz tutar girilemez."
Rule "B", "USD", "d.DovTL = ""D"" : d.DOVTIP = 2", 203, "farklı döviz tipi girilemez."
Rule "S", "NONE", Same, 401, "STSABIT üzerinde tanımsız."
Rule "S", "K005", Same, 203, "kodlu stok kilitli."
Refused "d.SDekont 3", 204, "İşlem tipi doEkle,doDuzelt veya doSil olmalıdır."
Assert.Fails "d.ValorGun = 40000", "Range check error"

' A company with projects, representatives, warehouses and reference codes, but no bank module.
Db.Run "UPDATE TBLPARAM SET YEDEK20 = 'H', YEDEK11 = 'E', PLASIYER_VAR = 'E', LOCAL_DEPO = 'E'"
Db.Run "UPDATE TBLMUHAPRM SET REF = 'E', CREF1 = 'G'"
Db.Run "INSERT INTO TBLPROJE (PROJE_KODU, TUR) VALUES ('P', 'A'), ('P1', 'M')"
Db.Run "INSERT INTO TBLMUHAREF (GRUP_KOD) VALUES ('R1')"
SwitchOn "VARSAYILANPROJEKODU", "P1"
Set s = Login()
Rule "B", "BNK01", Same, 203, "Banka entegre degil."
Rule "C", "M001", "d.Proje_Kodu = """"", 203, "Proje Kodu boş geçilemez"
Rule "M", "770-01-001", "d.Proje_Kodu = ""P9""", 401, "Proje Kodu PROJE tablosunda tanımsız"
Rule "S", "K001", "d.Proje_Kodu = ""P""", 203, "Proje türü muavin olmalıdır"
Rule "S", "K001", Same, 203, "Depo Kodu boş geçilemez."
Rule "S", "K001", "d.DEPO_KODU = 9", 401, "Depo Kodu STOKDP tablosunda tanımsız."
Rule "C", "M001", Same, 202, "Plasiyer kodu boş olamaz."
Rule "C", "M001", "d.Plasiyer = ""1"" : d.Referans = ""R9""", 700, "Referans kodu tanımsız."
Rule "M", "679-01-001", Same, 700, "Referans kodu tanımsız."
AssertNothingStored

' Only an account of a listed block keeps its reference.
Db.Run "UPDATE TBLDEKOPRM SET YEDEK5 = 'E'"
d.Referans = "R1"
d.Aciklama1 = String(50, "x")
d.MDekont doEkle
d.Kod = "770-01-001"
d.MDekont doEkle
Assert.Equal Db.Rows("SELECT HES_KOD, ISNULL(REF_KOD, ''), PROJE_KODU FROM TBLMUHFIS WHERE BA = '1' ORDER BY HES_KOD"), _
             "679-01-001|R1|P1; 770-01-001||P1"
Assert.Equal Db.Row("SELECT ACIKLAMA FROM TBLMUHFIS WHERE HES_KOD = '770-01-001'"), String(40, "x") & " SN:A DN:1"
