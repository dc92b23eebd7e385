' A product of two levels: P takes steel and the semi-finished Y, which takes paint.
Db.Run "INSERT INTO STSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, OLCU_BR2, PAY_1, PAYDA_1, OLCU_BR3, PAY2, PAYDA2) VALUES" & _
       " ('P', 'Product', 'AD', 'KOLI', 1, 12, NULL, 0, 0), ('Y', 'Semi', 'AD', NULL, 0, 0, NULL, 0, 0)," & _
       " ('H1', 'Steel', 'KG', 'TON', 1, 1000, NULL, 0, 0), ('H2', 'Paint', 'LT', NULL, 0, 0, 'BARDAK', 4, 1)"
Db.Run "INSERT INTO ESNSTMAS (STOKKODU) VALUES ('P'), ('Y'), ('H1'), ('H2')"
Set s = Login()

Function Recipe(product)
    Set Recipe = k.yeniReceteAna(s)
    Recipe.PrmMamulKodu = product
End Function

Function Component(bom, code, opNo, quantity)
    Set Component = bom.YeniRecete(code)
    Component.Opr_Bil = "B"
    Component.OpNo = opNo
    Component.Miktar = quantity
End Function

Const lineColumns = "MAMUL_KODU, HAM_KODU, MIKTAR, OPR_BIL, OPNO, MIKTARSABITLE, F_YEDEK1, F_YEDEK2, ONCELIK, PLANLAMA_ORANI, ALTERNATIF_POLITIKASI_USK, C_YEDEK1, ACIKLAMA, KAYITYAPANKUL"
Function SavedLine(line)
    SavedLine = Db.Row("SELECT " & lineColumns & " FROM STOKURM WHERE INCKEYNO = " & line.IncKeyNo)
End Function

' Two cups of paint, at four to the litre, are half a litre. A formula total of 0 makes 1, in the first unit.
Set semi = Recipe("Y")
Set paint = Component(semi, "H2", "10", 2)
paint.H_Olcu_Br1 = "BARDAK"
semi.kayitYeni
Assert.Equal paint.Miktar, 0.5
Assert.Equal SavedLine(paint), "Y|H2|0.5|B|10|H|0|0|0|0|H|E|NULL|ADMIN"
Assert.Equal Db.Row("SELECT XFORMUL_TOPLAMI, XURET_OLCU_BR, MAMULMU, BILESENMI FROM ESNSTMAS WHERE STOKKODU = 'Y'"), "1|1|E|H"
Assert.Equal Db.Row("SELECT MAMULMU, BILESENMI FROM ESNSTMAS WHERE STOKKODU = 'H2'"), "H|E"

' The product makes 2 boxes, its second unit; a quarter ton of steel is 250 kg.
Set top = Recipe("P")
top.ReceteToplami = 2
top.OlcuBirimi = "KOLI"
top.PrmOtoUret = "H"
Set steel = Component(top, "H1", "10", 0.25)
steel.H_Olcu_Br1 = "TON"
steel.FireMik = 0.1
steel.SabitFireMik = 1
steel.UretimSonuKaydi = apOncelikler
steel.Oncelik = 2
steel.Planlama_Orani = 100
steel.OncelikDegissin = False
Set semiLine = Component(top, "Y", "20", 1)
semiLine.MiktarSabitle = True
semiLine.Aciklama = "On the way"
top.kayitYeni
Assert.Equal SavedLine(steel), "P|H1|250|B|10|H|0.1|1|2|100|C|H|NULL|ADMIN"
Assert.Equal SavedLine(semiLine), "P|Y|1|B|20|E|0|0|0|0|H|E|On the way|ADMIN"
Assert.Equal Db.Row("SELECT XFORMUL_TOPLAMI, XURET_OLCU_BR, MAMULMU, OTOREC FROM ESNSTMAS WHERE STOKKODU = 'P'"), "2|2|E|H"
Assert.Equal Db.Row("SELECT MAMULMU, BILESENMI FROM ESNSTMAS WHERE STOKKODU = 'Y'"), "E|E"

' Reading gives every level, by product and component.
Set read = Recipe("P")
' A locked steel taken for a product, and a semi-finished item made on the way, tell the flags of a line apart.
Db.Run "UPDATE STSABIT SET KILIT = 'E' WHERE STOK_KODU = 'H1'"
Db.Run "UPDATE ESNSTMAS SET MAMULMU = 'E' WHERE STOKKODU = 'H1'"
Db.Run "UPDATE ESNSTMAS SET OTOREC = 'E' WHERE STOKKODU = 'Y'"
read.hazirlaReceteListe
Assert.Equal read.ReceteSayisi, 3
Set first = read.okuRecete(0)
Assert.Equal Array(first.Mamul_Kodu, first.Ham_Kodu, first.Miktar, first.FireMik, first.SabitFireMik, first.OpNo), _
             Array("P", "H1", 250, 0.1, 1, "10")
Assert.Equal Array(first.H_Stok_Adi, first.H_Olcu_Br1, first.M_Stok_Adi, first.M_Formul_Toplami, first.M_Olcu_Br1), _
             Array("Steel", "KG", "Product", 2, "AD")
Assert.Equal Array(first.Stok_Maliyet, first.MiktarSabitle, first.H_MamulMu, first.IncKeyNo), _
             Array("S", False, True, steel.IncKeyNo)
Assert.Equal Array(first.H_Kilit, first.H_OTOMATIK_URETIM, first.FiktifMi, first.HamYapKod, first.SarfMamul_Kodu), _
             Array(True, False, False, "", "")
Set semiRead = read.okuRecete(1)
Assert.Equal Array(semiRead.Ham_Kodu, semiRead.MiktarSabitle, semiRead.H_MamulMu, semiRead.H_OTOMATIK_URETIM, semiRead.H_Kilit), _
             Array("Y", True, True, True, False)
Db.Run "UPDATE STSABIT SET KILIT = 'H' WHERE STOK_KODU = 'H1'"
Db.Run "UPDATE ESNSTMAS SET MAMULMU = 'H' WHERE STOKKODU = 'H1'"
Db.Run "UPDATE ESNSTMAS SET OTOREC = 'H' WHERE STOKKODU = 'Y'"
Assert.Equal Array(read.okuRecete(2).Mamul_Kodu, read.okuRecete(2).Ham_Kodu), Array("Y", "H2")
Refused "read.okuRecete 3", 700, "Recete okunamadı"

' What was read is saved already: saving it again writes no line twice.
read.kayitYeni
Assert.Equal Db.Row("SELECT COUNT(*) FROM STOKURM"), "3"

' A product cannot take itself, at once or through the recipes saved.
Set same = Recipe("P")
Component same, "p", "30", 1
Refused "same.kayitYeni", 500, "Mamul kodu ile hammadde kodu aynı olamaz"
Assert.Equal Db.Row("SELECT COUNT(*) FROM STOKURM"), "3"
Set circle = Recipe("Y")
Component circle, "H1", "10", 1
Component circle, "P", "20", 1
Refused "circle.kayitYeni", 500, "P bileşeni Y mamulu reçetesinde kullanılamaz."
Assert.Contains k.SonKavrinHata.Detay, "Reçete kendini içeriyor: Y > P > Y"
Assert.Equal Db.Row("SELECT COUNT(*) FROM STOKURM"), "3"
Set deeper = Recipe("H2")
Component deeper, "P", "10", 1
Refused "deeper.kayitYeni", 500, "P bileşeni H2 mamulu reçetesinde kullanılamaz."
Assert.Contains k.SonKavrinHata.Detay, "Reçete kendini içeriyor: H2 > P > Y > H2"
