' What saving a bill of materials refuses, and that it then saves none of its lines.
Db.Run "INSERT INTO STSABIT (STOK_KODU, OLCU_BR1, OLCU_BR3, PAY2, PAYDA2, BOY, FIKTIF_MAM) VALUES" & _
       " ('P', 'AD', NULL, 0, 0, 0, NULL), ('H1', 'KG', 'GR', 1000, 1, 2.5, NULL), ('H2', 'LT', NULL, 0, 0, 1, NULL)," & _
       " ('F', 'AD', NULL, 0, 0, 0, 'E'), ('K', 'AD', NULL, 0, 0, 0, 'E')"
Db.Run "INSERT INTO ESNSTMAS (STOKKODU) VALUES ('P'), ('H1'), ('H2')"
Db.Run "INSERT INTO OPERATIONS_KATALOG (OPKODU, OPISIM) VALUES ('KES', 'Cutting')"
Set s = Login()

Function Recipe(product)
    Set Recipe = k.yeniReceteAna(s)
    Recipe.PrmMamulKodu = product
End Function

Function Component(bom, code, quantity)
    Set Component = bom.YeniRecete(code)
    Component.Opr_Bil = "B"
    Component.OpNo = "10"
    Component.Miktar = quantity
End Function

Dim bom, line
' Each change to a good line of P, the failure that it gives inside the save's own, and the text.
Sub RefusedLine(change, inner, text)
    Set bom = Recipe("P")
    Set line = Component(bom, "H1", 1)
    Execute change
    Refused "bom.kayitYeni", 500, text
    Assert.Contains k.SonKavrinHata.Hata, "Recete kaydı yapılırken hata oluştu"
    Assert.Contains k.SonKavrinHata.Detay, "Hata Kodu : " & inner
End Sub
RefusedLine "line.OpNo = """"", 700, "Operasyon no bilgisi boş geçilemez"
RefusedLine "line.OpNo = ""10A""", 700, "Operasyon no sayısal bir değer olmalıdır"
RefusedLine "line.Opr_Bil = ""X""", 700, "O ya da B değerlerinden birini almalıdır"
RefusedLine "line.Ham_Kodu = ""YOK""", 401, "Stok Kodu Bulunamadı"
RefusedLine "line.OpKodu = ""YOK""", 401, "Geçersiz operasyon kodu"
RefusedLine "line.HamYapKod = ""MAVI""", 700, "Esnek yapilandirma parametrelerini kontrol ediniz"
RefusedLine "line.H_Olcu_Br1 = ""TON""", 700, "Hammadde için geçersiz ölçü birimi"
RefusedLine "line.SarfMamul_Kodu = ""F""", 401, "Geçersiz sarf mamul kodu"
RefusedLine "line.Planlama_Orani = 100.5", 700, "Planlama oranı 100' den büyük olamaz"
RefusedLine "bom.PrmMamulKodu = ""YOK""", 401, "Mamul kodu TBLSTSABIT tablosunda tanımsız"
RefusedLine "bom.OlcuBirimi = ""KOLI""", 401, "Ölcü birimi TBLSTSABIT tablosunda tanımsız"
RefusedLine "bom.MamulYapKod = ""MAVI""", 700, "Esnek yapılandırma parametrelerini kontrol ediniz"
RefusedLine "bom.PrmOtoUret = ""X""", 700, "OtoUret özelliği E ya da H değerini alabilir"
' A fictitious product takes no fictitious component.
RefusedLine "bom.PrmMamulKodu = ""F"" : line.Ham_Kodu = ""K""", 401, "Stok Kodu Bulunamadı"
Assert.Equal Db.Row("SELECT COUNT(*) FROM STOKURM"), "0"

' A line that fails takes the lines before it back with it, and they stay as the client gave them: saved again once
' mended, 500 grams are half a kilo, not a two-thousandth.
Set bom = Recipe("P")
Set grams = Component(bom, "H1", 500)
grams.H_Olcu_Br1 = "GR"
grams.Planlama_Orani = 50
Set bad = Component(bom, "H2", 1)
bad.OpNo = "X"
Refused "bom.kayitYeni", 500, "Operasyon no sayısal bir değer olmalıdır"
Assert.Equal Array(grams.Miktar, grams.IncKeyNo), Array(500, 0)
Assert.Equal Db.Row("SELECT COUNT(*) FROM STOKURM"), "0"
Assert.Equal Db.Row("SELECT MAMULMU, XFORMUL_TOPLAMI FROM ESNSTMAS WHERE STOKKODU = 'P'"), "H|NULL"
bad.OpNo = "20"
bom.kayitYeni
Assert.Equal Db.Rows("SELECT HAM_KODU, MIKTAR FROM STOKURM ORDER BY HAM_KODU"), "H1|0.5; H2|1"
Assert.IsTrue grams.IncKeyNo > 0

' The consumed product is kept, but not by a fictitious product, whose lines are all consumed for itself.
Set bom = Recipe("P")
Component(bom, "H2", 4).SarfMamul_Kodu = "H1"
bom.kayitYeni
Set bom = Recipe("F")
Component(bom, "H2", 5).SarfMamul_Kodu = "P"
bom.kayitYeni
Assert.Equal Db.Rows("SELECT MAMUL_KODU, SARFEDILEN_MAMUL FROM STOKURM WHERE MIKTAR > 3 ORDER BY MIKTAR"), "P|H1; F|NULL"
Db.Run "DELETE FROM STOKURM WHERE MIKTAR > 3"

' The item's length gives the quantity when the parameters say so, unless it is 1; an unknown item is refused all the same.
Db.Run "UPDATE URMPAR SET MIKDEFALAN = '2'"
Set bom = Recipe("P")
Set byLength = Component(bom, "H1", 7)
Set asGiven = Component(bom, "H2", 7)
bom.kayitYeni
Assert.Equal Array(byLength.Miktar, asGiven.Miktar), Array(2.5, 7)
RefusedLine "line.Ham_Kodu = ""YOK""", 401, "Stok Kodu Bulunamadı"

' Once planning is in use, a component names its operation.
Db.Run "INSERT INTO MRP2PARAM (MRPYAZILIM) VALUES (1)"
RefusedLine "", 700, "Bileşenler için operasyon kodu boş geçilemez"
Set bom = Recipe("P")
Component(bom, "H2", 3).OpKodu = "KES"
bom.kayitYeni
Assert.Equal Db.Row("SELECT OPKODU FROM STOKURM WHERE MIKTAR = 3"), "KES"

' Without production parameters nothing is begun.
Db.Run "DELETE FROM TBLURMPAR"
Set bom = Recipe("P")
Component bom, "H1", 1
Refused "bom.kayitYeni", 401, "Uretim parametreleri tablosunda kayıt bulunamadı"

' Saving needs the right to insert in the recipes.
Db.Run "INSERT INTO TBLURMPAR (ISLETME_KODU) VALUES (1)"
DemoteAdmin
Grant 16, 1, "QU"
Set s = Login()
Set bom = Recipe("P")
Component bom, "H1", 1
Refused "bom.kayitYeni", 301, "yetersiz"
