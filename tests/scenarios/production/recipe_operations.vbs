' Operation lines take what the client left open from the catalogue and the station; the members of the object.
Db.Run "INSERT INTO STSABIT (STOK_KODU, OLCU_BR1) VALUES ('P', 'AD'), ('H1', 'KG')"
Db.Run "INSERT INTO ESNSTMAS (STOKKODU, OTOREC) VALUES ('P', 'H')"
Db.Run "INSERT INTO OPERATIONS_KATALOG (OPKODU, OPISIM, ACIKLAMA, ISTKODU, SETUPSURE, PRODSURE, GECISSURE, OVERLAPMIK, OPMIK)" & _
       " VALUES ('KAYNAK', 'Welding', 'Weld', 'IST1', 5, 30, 2, 4, 3), ('BOYA', 'Painting', NULL, NULL, 0, 0, 0, 0, 1)"
Db.Run "INSERT INTO ISTASYON (ISTKODU, ISCILIK_MAL, GENELURETIM_MAL) VALUES ('IST1', 40, 15)"
Set s = Login()

Function Recipe(product)
    Set Recipe = k.yeniReceteAna(s)
    Recipe.PrmMamulKodu = product
End Function

Function Operation(bom, code, opNo)
    Set Operation = bom.YeniRecete(code)
    Operation.Opr_Bil = "O"
    Operation.OpNo = opNo
End Function

' A fresh object reads its defaults; one never read nor set leaves OTOREC alone.
Set bom = Recipe("P")
Set weld = Operation(bom, "KAYNAK", "30")
weld.HazirlikSuresi = 7
weld.SimTezMiktari = 9
weld.DigerMaliyetler = 11
weld.SonOperasyon = True
weld.UEDahilEdilsin = True
bom.kayitYeni
Assert.Equal Array(weld.IstasyonKodu, weld.Aciklama, weld.HazirlikSuresi, weld.UretimSuresi, weld.SimTezMiktari), _
             Array("IST1", "Weld", 7, 30, 3)
Assert.Equal Db.Row("SELECT HAM_KODU, MIKTAR, STOK_MALIYET, MIKTARSABITLE, OPR_BIL, OPNO, OPMIK, ISTKODU, SETUPSURE," & _
                    " URETSURE, GECISSURE, OVERLAPMIK, ACIKLAMA, ISCILIKMAL, DIGERMAL, SON_OPERASYON, OPERASYON_UAK," & _
                    " ALTERNATIF_POLITIKASI_USK FROM STOKURM"), "KAYNAK|1|S|H|O|30|3|IST1|7|30|2|4|Weld|40|11|E|E|H"
Assert.Equal Db.Row("SELECT OTOREC, MAMULMU FROM ESNSTMAS WHERE STOKKODU = 'P'"), "H|E"

' A product has one last operation, though its own line may be saved again under the same number.
Set bom = Recipe("P")
Assert.Equal Array(bom.PrmOprBil, bom.PrmOtoUret, bom.PrmSira), Array("B", "E", 1)
Operation(bom, "KAYNAK", "40").SonOperasyon = True
Refused "bom.kayitYeni", 500, "Bu mamul için sadece bir adet son operasyon tanımlayabilirsiniz!"
Set bom = Recipe("P")
Assert.Equal bom.PrmOtoUret, "E"
Operation(bom, "KAYNAK", "30").SonOperasyon = True
bom.kayitYeni
Assert.Equal Db.Row("SELECT OTOREC FROM ESNSTMAS WHERE STOKKODU = 'P'"), "E"

Set bom = Recipe("P")
Set station = Operation(bom, "BOYA", "50")
Refused "bom.kayitYeni", 500, "Geçersiz istasyon kodu"
station.IstasyonKodu = "IST1"
bom.kayitYeni
Assert.Equal Array(station.IscilikMaliyeti, station.DigerMaliyetler), Array(40, 15)
Set bom = Recipe("P")
Operation bom, "", "60"
Refused "bom.kayitYeni", 500, "Hammadde kodu alanı boş geçilemez"
Set bom = Recipe("P")
Operation bom, "YOK", "60"
Refused "bom.kayitYeni", 500, "Geçersiz hammadde kodu"

' Nothing is edited or deleted here; reading only asks for the right.
Refused "bom.kayitDuzelt", 601, "Bu yöntem bu nesne için çalıştırılamaz."
Refused "bom.kayitSil", 601, "Bu yöntem bu nesne için çalıştırılamaz."
Assert.IsTrue bom.kayitOku(otAc, "")

' A line outlives its object; one made by the client belongs to none.
Set line = Recipe("P").YeniRecete("H1")
Assert.Equal Array(line.Mamul_Kodu, line.Miktar, line.OncelikDegissin, line.UretimSonuKaydi, line.Mrp), _
             Array("P", 1, True, apHicbiri, apmHicbiri)
line.Oncelik = -32768
Assert.Fails "line.Oncelik = 32768", "Range check error"
line.H_ALIS_FIAT1 = 5
Assert.IsTrue IsEmpty(line.H_ALIS_FIAT1)
Set own = CreateObject("TalvorenX.Recete")
own.Ham_Kodu = "H1"
Assert.Equal Array(own.Ham_Kodu, own.Miktar, own.IncKeyNo), Array("H1", 1, 0)
Assert.Fails "own.IncKeyNo = 5", "IncKeyNo"
