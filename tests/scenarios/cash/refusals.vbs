Set s = Login()

Sub RefusedWith(change, code, text)
    Set kasa = Movement("M", "C", "770-01-001", 10)
    Execute "kasa." & change
    Refused "kasa.KasaIslem tkMuhtelif", code, text
End Sub
RefusedWith "KsMas_Kod = ""x'y""", 401, "x'y kodlu kasa tanımsız."
RefusedWith "Tip = "" c""", 203, "Tip (C)ari, (F)atura"
RefusedWith "IO = ""X""", 203, "(G)iriş - (C)ıkış kodu geçersiz."
RefusedWith "Cari_Muh = ""B""", 203, "(C)ari veya (M)uhasebe"
RefusedWith "Tutar = 0", 203, "Tutar sıfırdan büyük olmalıdır"
RefusedWith "Kod = ""999""", 401, "İlgili muhasebe kodu tanımsız."
Refused "kasa.KasaIslem 6", 203, "Geçersiz kasa işlem tipi."
Assert.Fails "kasa.Sube_Kodu = 40000", "Range check error"

Refused "kasa.KasaHTML 1, kbDiger", 703, "Dizaynın genel bilgileri bulunamadı."
kasa.KsMas_Kod = "YOK"
Refused "kasa.KasaHTML 1, kbDiger", 500, "Basım bilgileri okunamadı."

kasa.Kredi_Kart_No = "4111111111111111"
Refused "kasa.kayitYeni", 405, "KASA tablosuna"
Assert.Equal InStr(k.SonKavrinHata.Hata & k.SonKavrinHata.Detay, "4111"), 0

Db.Run "UPDATE TBLMUHAPRM SET CREF1 = '7'"
Db.Run "UPDATE TBLMUPLAN SET HS_BLKZ = '7' WHERE HESAP_KODU = '770-01-001'"
Db.Run "UPDATE TBLMUHAPRM SET REF = 'E'"
Set s = Login()
RefusedWith "ReferansKodu = ""R1""", 401, "Referans Kodu Tanımsız"

Db.Run "UPDATE TBLPARAM SET YEDEK11 = 'E'"
Set s = Login()
RefusedWith "Proje_Kodu = "" """, 203, "Proje Kodu boş geçilemez"
RefusedWith "Proje_Kodu = ""P9""", 401, "Proje Kodu PROJE tablosunda tanımsız"

Db.Run "UPDATE TBLPARAM SET YEDEK11 = 'H'"
Db.Run "UPDATE TBLMUHAPRM SET REF = 'H'"
DemoteAdmin
Grant 6, 2, "QI"
Set s = Login()
AssertEmptyBooks
Movement("M", "C", "770-01-001", 10).KasaIslem tkMuhtelif
Set kasa = Stored("")
Refused "kasa.KasaIslem tkKasaIptal", 500, "Hata Kodu : 301"
