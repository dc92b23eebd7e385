SetParameters "EKSI_BAKIYE_GOSTERIM = 'E', EKSIDE_CIKMA = 'E'"
Db.Run "UPDATE TBLCASABIT SET C_YEDEK1 = 'B' WHERE CARI_KOD = 'M002' UPDATE TBLSTSABIT SET KILIT = 'E' WHERE STOK_KODU = 'K004'"

Set f = NewDocument(ftSFat, "", 1)
Refused "f.kayitYeni", 202, "Cari kod boş geçilemez"
Refused "f.Ust.CariKod = ""YOK""", 500, "YOK için cari kod bulunamadı..."
f.Ust.CariKod = "M002"
Refused "f.kayitYeni", 700, "M002 Kodlu cari kilitli."
f.Ust.CariKod = "M001"
Refused "f.kayitYeni", 700, "Fatura - Hata"
Refused "f.GetFaturaHTML ""Konu""", 703, "Toplam bilgileri oluşturulmamış"
Refused "f.kalemYeni ""YOK""", 203, "Kalem  :YOK"
Refused "f.kalemYeni ""K004""", 203, "kilitli"
Refused "f.getirKosulDetay 0", 205, "Önce KosullariHazirla"
Refused "f.KosulUstGetir", 205, "fatura koşul kodunu kontrol ediniz"
Assert.Equal f.KalemAdedi, 0

' The lines of one item are added up against its stock.
SaveDocument ftAFat, "S001", 1, "K001", 5, 60
AddLine f, "K001", 3, 100
Set other = AddLine(f, "K001", 0, 100)
Refused "f.kayitYeni", 700, "miktarlı ve miktarsız kalem"
other.STra_GCMIK = 3
Refused "f.kayitYeni", 700, "Eksi Bakiye"
f.OnIzlemeIcinHesapla
Assert.Equal f.Ust.GENELTOPLAM, 720
Refused "f.FaturaBasimYap 1, False", 703, "Fatura basımı yapılırken hata oluştu."
Refused "SaveDocument ftSSip, ""M001"", 1, ""K001"", 0, 100", 700, "sıfırdan farklı olmalıdır"

' What is checked after the writing takes that back.
other.STra_GCMIK = 2
other.STra_BF = 0
Refused "f.kayitYeni", 700, "(Acik)"
Assert.Equal Array(Headers(), Movements(), StockOf("K001", 0)), Array("2|01|S001|360", "S001|0|360", 5)
other.STra_BF = 100
f.kayitYeni
Assert.Equal StockOf("K001", 0), 0

' A line that the engine refuses is neither added nor handed out in place of the line before it.
AddWarehouses
Set company = Login()
Set f = NewDocument(ftAFat, "S001", 2)
AddLine(f, "K001", 4, 60).DEPO_KODU = 1
f.kayitYeni
Set f = Loaded(ftAFat, "S001", 2)
Db.Run "DROP VIEW STOKDP"
Refused "f.kalemYeni ""K002""", 700, "Kalem kayıtlarında hata"
Db.Run "CREATE VIEW STOKDP AS SELECT * FROM TBLSTOKDP"
Assert.Equal Array(f.KalemAdedi, f.Kalem(0).StokKodu, f.Kalem(0).STra_GCMIK, f.Kalem(0).STra_BF), Array(1, "K001", 4, 60)
