Db.Run "UPDATE TBLPARAM SET HES_SEV_SAB = 'E', HS_SEV = 3, SEVIYELER1 = 3, SEVIYELER2 = 2, SEVIYELER3 = 3"
Db.Run "UPDATE TBLMUHAPRM SET DOVIZLI_MUHASEBE = 'D'"
Db.Run "UPDATE MUPLAN SET DOVIZ_TIPI = 2, YEDEK5 = 'E', YEDEK6 = 'H', HS_BLKZ = 'N' WHERE HESAP_KODU = '120'"
Set s = Login()

Function Account(code, level)
    Set Account = k.YeniMuPlan(s)
    Account.TemelBilgi.Hesap_Kodu = code
    Account.TemelBilgi.Agm = level
End Function

' The defaults: group, side, statement class, calculation, and what comes from the main account.
For Each row In Array( _
        Array("120-02", "G", "12|B|N|K|2|E|H"), Array("322", "A", "32|A|P|K|0|NULL|NULL"), _
        Array("602", "A", "60|A|G|K|0|NULL|NULL"), Array("771", "A", "77|A|A|K|0|NULL|NULL"), _
        Array("770-02", "M", "77|B|A|K|0|NULL|NULL"))
    Account(row(0), row(1)).kayitYeni
    Assert.Equal Db.Row("SELECT HS_GRKOD, CALIS_TIP, HS_BLKZ, HESAPLAMATURU, DOVIZ_TIPI, YEDEK5, YEDEK6 FROM MUPLAN " & _
                        "WHERE HESAP_KODU = '" & row(0) & "'"), row(2)
Next

For Each row In Array( _
        Array("Hesap_Kodu = """"", 202, "Hesap kodu boş geçilemez"), _
        Array("Hesap_Kodu = ""120-1""", 700, "İşlem tamamlanamadı"), _
        Array("Hesap_Kodu = ""12-001""", 700, "İşlem tamamlanamadı"), _
        Array("Hesap_Kodu = ""1200""", 700, "İşlem tamamlanamadı"), _
        Array("Hesap_Kodu = ""120-01-001-1""", 700, "İşlem tamamlanamadı"), _
        Array("Hesap_Kodu = ""770-02-001""", 700, "Muavin hesaptan sonra hesap tanımlanamaz"), _
        Array("Hesap_Kodu = ""12001""", 402, """120-01"" hesap kodu önceden tanımlı"), _
        Array("Hesap_Kodu = ""129-01""", 700, "Üst hesap tanımlı değil"), _
        Array("Hesap_Kodu = ""129""", 700, "Ana hesap için AGM değeri 'A' olmalıdır"), _
        Array("Agm = """"", 700, "AGM değeri boş geçilemez"), _
        Array("Agm = ""m""", 700, "AGM değeri 'A' , 'G' , 'M'"), _
        Array("Agm = ""A""", 700, "Sedece ana hesap için"), _
        Array("Calis_Tip = ""C""", 700, "Calışma tipi"), _
        Array("Hs_Blkz = ""X""", 700, "Hs_Blkz alanı"), _
        Array("Hesaplamaturu = ""X""", 700, "Hesaplama türü"), _
        Array("Calis_Bag = ""X""", 700, "Calis_Bag alanı"), _
        Array("Hs_Grkod = ""99""", 401, "Grup kodu tanımsız"), _
        Array("Enf_Fark_HesKod = ""120-01-001""", 401, "Enflasyon fark hesap kodu tanımsız"))
    Set a = Account("120-01-009", "M")
    Execute "a.TemelBilgi." & row(0)
    Refused "a.kayitYeni", row(1), row(2)
Next
Assert.Equal k.SonKavrinHata.Detay, "Enflasyon fark hesap kodu tanımsız"
Refused "a.kayitDuzelt", 500, """120-01-009"" değiştirilecek hesap kodu sistemde bulunamadı"
Refused "k.YeniMuPlan(s).kayitDuzelt", 202, "Hesap kodu boş geçilemez"

' A code is stored with its separators.
Set a = Account("12001009", "M")
a.TemelBilgi.Hs_Adi = Awkward : a.TemelBilgi.Yedek1 = "basic"
a.EkBilgi.Kod = "12001009" : a.EkBilgi.Yedek1 = "extra" : a.EkBilgi.Yedek9 = 100000
a.kayitYeni

Set r = k.YeniMuPlan(s)
Load r, "HESAP_KODU = '120-01-009'"
Assert.Equal Array(r.TemelBilgi.Hs_Adi, r.TemelBilgi.Yedek1, r.EkBilgi.Yedek1, r.EkBilgi.Yedek9), _
             Array(Awkward, "basic", "extra", 100000)
r.TemelBilgi.Hs_Yd_Adi = "Debtors" : r.EkBilgi.Kull8S = "eight"
r.kayitDuzelt
Assert.Equal Db.Row("SELECT HS_YD_ADI, KULL8S FROM MUPLAN, MUPLANEK WHERE HESAP_KODU = KOD AND KOD = '120-01-009'"), _
             "Debtors|eight"
r.kayitSil
Refused "r.kayitSil", 405, "Silinmek istenen Hesap, ""120-01-009"", sistemde bulunamadı."
