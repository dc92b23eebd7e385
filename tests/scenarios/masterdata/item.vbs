Set s = Login()

Function Item(code)
    Set Item = k.yeniStok(s)
    Item.TemelBilgi.Stok_Kodu = code
End Function

Set i = Item("Ş'1")
With i.TemelBilgi
    .Stok_Adi = Awkward : .Fiat_birimi = "7" : .Bilesenmi = "e" : .Mamulmu = "E" : .Onceki_Kod = "X" : .Kod_1 = "one"
    .Muh_DetayKodu = 1 : .Barkod1 = "B1" : .Barkod3 = "B1" : .D_YEDEK10 = #2026-02-03# : .YapKod = "last"
End With
i.EkBilgi.Stok_Kodu = "Ş'1" : i.EkBilgi.AmbarCikisyeri = "M"
i.kayitYeni
Assert.Equal Db.Row("SELECT FIAT_BIRIMI, BILESENMI, MAMULMU, FORMUL_TOPLAMI, ONCEKI_KOD, UPDATE_KODU FROM STSABIT " & _
                    "WHERE STOK_KODU = 'Ş''1'"), "1|H|E|1|NULL|NULL"
' Units left without factors are one to one; a factor that was given stays, though its other half is 0.
Assert.Equal Db.Row("SELECT PAY_1, PAYDA_1, PAY2, PAYDA2 FROM STSABIT WHERE STOK_KODU = 'Ş''1'"), "1|1|1|1"
Set u = Item("U1")
u.TemelBilgi.Olcu_Br2 = "KL" : u.TemelBilgi.Payda_1 = 12 : u.TemelBilgi.Pay2 = 5
u.kayitYeni
Assert.Equal Db.Row("SELECT PAY_1, PAYDA_1, PAY2, PAYDA2 FROM STSABIT WHERE STOK_KODU = 'U1'"), "0|12|5|0"

Set r = k.yeniStok(s)
Load r, "Stsabit.BARKOD1 = 'B1'"
With r.TemelBilgi
    Assert.Equal Array(.Stok_Adi, .Kod_1, .D_YEDEK10, .YapKod), Array(Awkward, "one", #2026-02-03#, "last")
    .Satis_Fiat1 = 19.99 : .Formul_Toplami = 0.5
End With
Assert.Equal Array(r.EkBilgi.Stok_Kodu, r.EkBilgi.AmbarCikisyeri, r.EkBilgi.KayitYapanKul), Array("Ş'1", "M", "TalvorenX")
r.EkBilgi.Ingisim = "Kettle"
r.kayitDuzelt
Assert.Equal Db.Row("SELECT SATIS_FIAT1, FORMUL_TOPLAMI, UPDATE_KODU, INGISIM, DUZELTMETARIHI FROM STSABIT S, " & _
                    "STSABITEK E WHERE S.STOK_KODU = E.STOK_KODU AND BARKOD1 = 'B1'"), "19.99|0.5|X|Kettle|NULL"

For Each row In Array( _
        Array("TemelBilgi.Stok_Kodu = "" """, 202, "Stok kodu boş geçilemez"), _
        Array("TemelBilgi.Stok_Kodu = ""K001""", 402, """K001"" stok kodu önceden tanımlı"), _
        Array("TemelBilgi.Muh_DetayKodu = 2", 401, "Muh_DetayKodu STMUHDETAY tablosunda tanımsız"), _
        Array("EkBilgi.AmbarCikisyeri = ""m""", 700, "Kayıt yapılamadı"), _
        Array("TemelBilgi.Barkod2 = ""8690000000012""", 402, "Barkod tekrarlayamaz"))
    Set n = Item("N1")
    Execute "n." & row(0)
    Refused "n.kayitYeni", row(1), row(2)
Next

' Without a code of its own the extra row is not written, and then cannot be changed.
Set n = Item("N1")
Refused "n.kayitDuzelt", 500, """N1"" değiştirilecek stok kodu sistemde bulunamadı"
n.kayitYeni
n.EkBilgi.Stok_Kodu = "N1"
Refused "n.kayitDuzelt", 401, "Stok Kodu ""N1"" TBLSTSABIT/TBLSTSABITEK tablosunda tanımsız"

r.kayitSil
Assert.Equal Db.Row("SELECT COUNT(*) FROM STSABIT WHERE BARKOD1 = 'B1'"), "0"
Refused "r.kayitSil", 405, "Silinmek istenen stok, ""Ş'1"", sistemde bulunamadı."

Db.Run "DROP VIEW STSABITEK"
Refused "k.yeniStok s", 102, "Stok nesnesi yaratılamadı."
