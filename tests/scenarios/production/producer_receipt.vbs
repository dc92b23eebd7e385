' Wheat and a little wool bought from a farmer: kept back are 2 % withholding, 0.2 % for the exchange and 0.1 % for
' the pasture fund.
Db.AddSample
Db.Run "INSERT INTO TBLCASABIT (CARI_KOD, CARI_TIP, CARI_ISIM, CARI_ADRES, CARI_IL, CARI_ILCE, VERGI_DAIRESI," & _
       " VERGI_NUMARASI, M_KOD) VALUES ('U001', 'S', 'Ali Toprak', 'Çarşı 4', 'Konya', 'Ereğli', 'Halkapınar'," & _
       " '1234567890', '320-01-001')"
Db.Run "INSERT INTO TBLCASABITEK (CARI_KOD) VALUES ('U001')"
Set s = Login()

Function Account()
    Account = Db.Rows("SELECT BORC, ALACAK, BELGE_NO FROM TBLCAHAR WHERE CARI_KOD = 'U001'")
End Function

Function Entries()
    Entries = Db.Rows("SELECT STOK_KODU, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_NF, FISNO FROM TBLSTHAR ORDER BY SIRA")
End Function

Set receipt = k.yeniMustahsil(s, "U001")
Set header = receipt.Ust
Assert.Equal header.CARI_ISIM, "Ali Toprak"
Assert.Equal Array(header.CARI_ADRES, header.CARI_IL, header.CARI_ILCE, header.Cari_Vergi_Daire, header.Cari_Vergi_No), _
             Array("Çarşı 4", "Konya", "Ereğli", "Halkapınar", "1234567890")
Assert.Equal receipt.KalemAdedi, 0

Set wheat = receipt.KalemEkle("K004")
wheat.STra_GCMIK = 1000
wheat.STra_BF = 12.5
Assert.Equal wheat.SeriEkle("TARLA-7", "A", "Kuzey tarlası", "Güz", 1000), 0
Set wool = receipt.KalemEkle("K003")
wool.STra_GCMIK = 40
wool.STra_BF = 30.25
Assert.Equal receipt.KalemAdedi, 2
Assert.Equal receipt.Kalem(1).Stra_Kod, "K003"

' 12500 + 1210 = 13710; kept back 274.20 + 27.42 + 13.71 = 315.33.
header.Stopaj = 274.2
header.Borsa = 27.42
header.Mera = 13.71
receipt.kayitYeni
Assert.Equal Entries(), ""
Assert.IsFalse receipt.MuhasebelesmisBelge
receipt.Sakla
Assert.IsTrue receipt.MuhasebelesmisBelge
Assert.Equal header.FATIRS_NO, "000000000000001"
Assert.Equal header.BRUTTUTAR, 13710
Assert.Equal header.Genel_Toplam, 13394.67
Assert.Equal receipt.SonNumaraOku, "000000000000001"
Assert.Equal Entries(), "K004|G|G|1000|12.5|000000000000001; K003|G|G|40|30.25|000000000000001"
Assert.Equal Account(), "0|13394.67|000000000000001"
Assert.Equal Ledger(), "153-01-001|13710; 320-01-001|-13394.67; 360-01-001|-315.33"
Assert.Equal Db.Row("SELECT SERI_NO, ACIK2, MIKTAR FROM TBLSERITRA"), "TARLA-7|Kuzey tarlası|1000"
Assert.Equal Db.Row("SELECT IPTAL, BRUTTUTAR, STOPAJ, GENEL_TOPLAM FROM TBLMUSTAHSI"), "H|13710|274.2|13394.67"

' A line outlives the receipt that handed it out.
Set kept = receipt.Kalem(0)
Set receipt = Nothing
Set header = Nothing
Assert.Equal kept.Stra_Kod, "K004"
Assert.Equal kept.SeriOku(0).HareketTip, 0
Set kept = Nothing

' Read again, by its number without the zeros; less wheat at the same price, dearer wool, and less kept back.
Set again = k.yeniMustahsil(s, "U001")
again.MakbuzOku "1"
Assert.Equal again.KalemAdedi, 2
Assert.Equal again.Ust.Genel_Toplam, 13394.67
Set field = again.Kalem(0).SeriOku(0)
Assert.Equal Array(field.Seri1, field.Seri2, field.Aciklama1, field.Aciklama2, field.Miktar), _
             Array("TARLA-7", "A", "Kuzey tarlası", "Güz", 1000)
again.Kalem(0).STra_GCMIK = 800
again.Kalem(1).STra_BF = 31
again.Ust.Stopaj = 224.2
again.Ust.Borsa = 22.42
again.Ust.Mera = 11.21
again.Sakla
Assert.Equal again.Ust.FATIRS_NO, "000000000000001"
Assert.Equal Entries(), "K004|G|G|800|12.5|000000000000001; K003|G|G|40|31|000000000000001"
Assert.Equal Account(), "0|10982.17|000000000000001"
Assert.Equal Ledger(), "153-01-001|11240; 320-01-001|-10982.17; 360-01-001|-257.83"

' Cancelled, it keeps its number and posts nothing.
again.MakbuzIptal
Assert.IsFalse again.MuhasebelesmisBelge
Assert.Equal Ledger(), ""
Assert.Equal Entries(), ""
Assert.Equal Account(), ""
Assert.Equal Db.Rows("SELECT IPTAL, FATIRS_NO FROM TBLMUSTAHSI"), "E|000000000000001"
Refused "again.Sakla", 700, "İptal edilmiş makbuz saklanamaz."
Refused "again.MakbuzIptal", 700, "Makbuz iptal edilmiş."

' The next receipt takes the next number; one that is taken is refused.
Set another = k.yeniMustahsil(s, "U001")
Set flour = another.KalemEkle("K004")
flour.STra_GCMIK = 10
flour.STra_BF = 12
another.Ust.FATIRS_NO = "000000000000001"
Refused "another.Sakla", 402, "000000000000001 numaralı müstahsil makbuzu var."
another.Ust.FATIRS_NO = ""
another.Sakla
Assert.Equal another.Ust.FATIRS_NO, "000000000000002"
Assert.Equal Db.Rows("SELECT HES_KOD, TUTAR FROM TBLMUHFIS WHERE ENTEGREFKEY = '21$00000000000000000002' ORDER BY BA"), _
             "153-01-001|120; 320-01-001|120"
another.SonNumaraYaz "000000000000010"
Set third = k.yeniMustahsil(s, "U001")
third.KalemEkle("K004").STra_GCMIK = 1
third.Sakla
Assert.Equal third.Ust.FATIRS_NO, "000000000000011"
Assert.Equal third.SonNumaraOku, "000000000000011"

' What the library refuses, and what a receipt does not do.
Refused "k.yeniMustahsil s, ""YOK""", 401, "YOK : Cari Kod Bulunamadı"
Refused "third.KalemEkle ""YOK""", 401, "YOK : Stok Kodu Bulunamadı"
Refused "third.MakbuzOku ""99""", 401, "000000000000099 numaralı müstahsil makbuzu bulunamadı."
Refused "third.MakbuzOku ""0000000000000011""", 401, "0000000000000011 numaralı müstahsil makbuzu bulunamadı."
Refused "third.kayitOku otAc", 601, "Bu yöntem bu nesne için çalıştırılamaz."
Refused "third.kayitSil", 601, "Bu yöntem bu nesne için çalıştırılamaz."
Refused "third.TransactSupport = False", 601, "Bu yöntem bu nesne için çalıştırılamaz."
Assert.Fails "third.Kalem(5).STra_GCMIK", "Makbuzun 5 numaralı kalemi yok."
Assert.IsTrue third.TransactSupport

' A user who may only look reads a receipt, and can neither save nor cancel it.
DemoteAdmin
Grant 21, 1, "Q"
Set looking = k.yeniMustahsil(Login(), "U001")
looking.MakbuzOku "11"
Assert.Equal looking.KalemAdedi, 1
Refused "looking.Sakla", 301, "yetersiz"
Refused "looking.MakbuzIptal", 301, "yetersiz"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLSTHAR WHERE FISNO = '000000000000011'"), "1"
