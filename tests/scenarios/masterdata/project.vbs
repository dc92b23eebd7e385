Set s = Login()
Set p = k.yeniProje(s)
p.Tur = "a"
Refused "p.kayitYeni", 203, "Tür (A)na veya (M)uavin olmalıdır."
p.Tur = " "
Refused "p.kayitYeni", 202, "Proje Kodu Boş Olamaz"
p.Proje_Kodu = "Ü'1" : p.Proje_Aciklama = Awkward : p.Ref_Kod = "dropped" : p.BASTAR = #2026-01-05#
Refused "p.kayitDuzelt", 500, "Değiştirilmek istenen  proje kaydı bulunamadı"
Refused "p.kayitSil", 500, "Silinmek istenen proje kodu bulunamadı"
p.kayitYeni
Assert.Equal Db.Row("SELECT ISLETME_KODU, TUR, REF_KOD, BASTAR, BITTAR FROM PROJE"), "1|M|NULL|2026-01-05|NULL"
Refused "p.kayitYeni", 401, "Proje Kodu Proje Tablosunda Tanımlı"

' A change is not checked.
Set r = k.yeniProje(s)
Load r, ""
Assert.Equal Array(r.Proje_Kodu, r.Proje_Aciklama), Array("Ü'1", Awkward)
r.Tur = "X"
r.kayitDuzelt
Assert.Equal Db.Row("SELECT TUR FROM PROJE"), "X"
r.kayitSil

Db.Run "UPDATE TBLMUHAPRM SET REF = 'E' INSERT INTO MUHAREF (GRUP_KOD) VALUES ('R1')"
Refused "p.kayitYeni", 202, "Referans kodu boş geçilemez"
p.Ref_Kod = "R2"
Refused "p.kayitYeni", 401, "Referans Kodu MUHAREF Tablosunda Tanımsız"
p.Ref_Kod = "R1"
p.kayitYeni
Assert.Equal Db.Row("SELECT TUR, REF_KOD FROM PROJE"), "M|R1"
