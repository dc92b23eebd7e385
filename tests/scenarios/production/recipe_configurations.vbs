' With configurations of stock codes, a configurable product and component name theirs; the analysis keeps them.
Db.Run "UPDATE TBLSTOKPARAM SET C_YEDEK5 = 'E'"
Db.Run "INSERT INTO STSABIT (STOK_KODU, OLCU_BR1, YAPILANDIR, FORMUL_TOPLAMI) VALUES ('PC', 'AD', 'E', 1), ('HC', 'KG', 'E', 1), ('P', 'AD', 'H', 1)"
Db.Run "INSERT INTO ESNYAPMAS (YAPKOD) VALUES ('MAVI'), ('KIRMIZI')"
Db.Run "INSERT INTO ESNSTMAS (STOKKODU, YAPKOD) VALUES ('PC', 'MAVI'), ('PC', NULL), ('HC', 'KIRMIZI'), ('HC', NULL)"
Set s = Login()

Dim bom, line
Sub Prepare(product, variant, componentVariant)
    Set bom = k.yeniReceteAna(s)
    bom.PrmMamulKodu = product
    bom.MamulYapKod = variant
    Set line = bom.YeniRecete("HC")
    line.Opr_Bil = "B"
    line.OpNo = "10"
    line.Miktar = 2
    line.HamYapKod = componentVariant
End Sub
Sub RefusedWith(product, variant, componentVariant, text)
    Prepare product, variant, componentVariant
    Refused "bom.kayitYeni", 500, text
End Sub
RefusedWith "PC", "", "KIRMIZI", "Mamul için yapılandırma kodu alanı boş geçilemez"
RefusedWith "PC", "YOK", "KIRMIZI", "Yapılandırma kodu TBLESNYAPMAS tablosunda tanımsız"
RefusedWith "P", "MAVI", "KIRMIZI", "Esnek yapılandırma parametrelerini kontrol ediniz"
RefusedWith "PC", "MAVI", "", "Hammadde yapılandırma kodu boş geçilemez"
RefusedWith "PC", "MAVI", "YOK", "Geçersiz hammadde yapılandırma kodu"

Prepare "PC", "MAVI", "KIRMIZI"
bom.ReceteToplami = 4
bom.kayitYeni
Assert.Equal Db.Row("SELECT MAMUL_KODU, MAMYAPKOD, HAM_KODU, HAMYAPKOD FROM STOKURM"), "PC|MAVI|HC|KIRMIZI"
Assert.Equal Db.Rows("SELECT STOKKODU, YAPKOD, MAMULMU, BILESENMI, XFORMUL_TOPLAMI FROM ESNSTMAS ORDER BY STOKKODU, YAPKOD"), _
    "HC|NULL|H|H|NULL; HC|KIRMIZI|H|E|NULL; PC|NULL|H|H|NULL; PC|MAVI|E|H|4"

s.AcikReceteAnaliziCalistir "", "", "", arbsKodSirasi
Assert.Equal Db.Rows("SELECT SIRA, ANAMAMUL_KODU, ANAMAMULYAPKOD, MAMUL_KODU, MAMULYAPKOD, HAM_KODU, HAMYAPKOD, RECETEMIKTAR FROM ACIKREC ORDER BY SIRA"), _
    "1|PC|MAVI|PC|MAVI|PC|MAVI|0.25; 2|PC|MAVI|PC|MAVI|HC|KIRMIZI|0.5"
