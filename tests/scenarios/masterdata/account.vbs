' A customer's card from its creation to its deletion, and back.
Set s = Login()
Set c = k.yeniCari(s)
With c.TemelBilgi
    .CARI_KOD = "Ç'1" : .CARI_ISIM = Awkward : .CARI_TIP = " A " : .M_KOD = "120-01-001"
    .DOVIZLIMI = "e" : .Sube_Kodu = 7 : .S_Yedek1 = "basic" : .L_Yedek1 = 100000 : .CM_BORCT = 99
End With
With c.EkBilgi()
    .CARI_KOD = "Ç'1" : .S_Yedek1 = "extra" : .KayitYapanKul = "me" : .TcKimlikNo = "123"
End With
c.kayitYeni
Assert.Equal Db.Row("SELECT SUBE_KODU, ISLETME_KODU, CARI_ISIM, CARI_TIP, HESAPTUTMASEKLI, DOVIZLIMI, UPDATE_KODU, " & _
                    "CARI_TEL, KAYITTARIHI, CM_BORCT FROM CASABIT WHERE CARI_KOD = 'Ç''1'"), _
             "0|1|" & Awkward & "| A |Y|H|X|NULL|NULL|0"
Assert.Equal Db.Row("SELECT KAYITYAPANKUL, KAYITTARIHI FROM CASABITEK WHERE CARI_KOD = 'Ç''1'"), "TalvorenX|2026-06-15"
Refused "c.kayitYeni", 402, """Ç'1"" cari kod önceden tanımlı"

' Opening fills nothing; moving fills both halves, each with its own column of a shared name.
Set r = k.yeniCari(s)
Assert.IsTrue r.kayitOku(otAc, "Casabit.CARI_KOD = 'Ç''1'")
Assert.Equal r.TemelBilgi.CARI_KOD, ""
Assert.IsTrue r.kayitOku(otIlk, "")
Assert.Equal Array(r.TemelBilgi.CARI_ISIM, r.TemelBilgi.S_Yedek1, r.TemelBilgi.L_Yedek1, r.TemelBilgi.KayitYapanKul), _
             Array(Awkward, "basic", 100000, "")
Assert.Equal Array(r.EkBilgi.CARI_KOD, r.EkBilgi.S_Yedek1, r.EkBilgi.TcKimlikNo), Array("Ç'1", "extra", "123")
Assert.IsFalse r.kayitOku(otSonraki, "")

' The condition names the card's own columns without a prefix, those that the extra values share included.
For Each condition In Array("CARI_KOD = 'Ç''1'", "S_YEDEK1 = 'basic'", "TcKimlikNo = '123'", "CaSabitEk.S_Yedek1 = 'extra'")
    Set r = k.yeniCari(s)
    Load r, condition
    Assert.Equal Array(r.TemelBilgi.CARI_KOD, r.EkBilgi.S_Yedek1), Array("Ç'1", "extra")
    Assert.IsFalse r.kayitOku(otSonraki, "")
Next
Assert.IsFalse k.yeniCari(s).kayitOku(otAc, "S_YEDEK1 = 'extra'")

' A posting between the read and the change keeps its total.
Db.Run "INSERT INTO CAHAR (CARI_KOD, BORC) VALUES ('Ç''1', 250)"
r.TemelBilgi.CARI_IL = "Iğdır" : r.TemelBilgi.Sube_Kodu = 9 : r.EkBilgi.Kull1N = 1.25
r.kayitDuzelt
Assert.Equal Db.Row("SELECT CARI_IL, SUBE_KODU, CM_BORCT, KULL1N FROM CASABIT C, CASABITEK E " & _
                    "WHERE C.CARI_KOD = E.CARI_KOD AND C.CARI_KOD = 'Ç''1'"), "Iğdır|0|250|1.25"

r.TemelBilgi.CARI_KOD = "" : r.TemelBilgi.CARI_IL = "lost" : r.EkBilgi.Kull1S = "alone"
r.kayitDuzelt
Assert.Equal Db.Row("SELECT KULL1S FROM CASABITEK WHERE CARI_KOD = 'Ç''1'"), "alone"
k.yeniCari(s).kayitDuzelt

Refused "c.kayitSil", 500, "Cari silinmeye çalışılırken veritabanı hatası oluştu"
Db.Run "DELETE FROM CAHAR"
c.kayitSil
Assert.Equal Db.Row("SELECT (SELECT COUNT(*) FROM CASABIT), COUNT(*) FROM CASABITEK"), "5|6"
Refused "c.kayitSil", 405, "Silinmek istenen cari, ""Ç'1"", sistemde bulunamadı."
Refused "c.kayitDuzelt", 401, "Cari Kodu ""Ç'1"" TBLCASABIT/TBLCASABITEK tablosunda tanımsız"

' The code can be used again, and what has not changed is not written.
c.kayitYeni
Assert.Equal Db.Row("SELECT KULL1S FROM CASABITEK WHERE CARI_KOD = 'Ç''1'"), "NULL"
Forbid "TBLCASABIT", "UPDATE"
Forbid "TBLCASABITEK", "UPDATE"
c.kayitDuzelt
c.TemelBilgi.FAX = "1"
Refused "c.kayitDuzelt", 500, "CASABIT/CASABITEK tabloları update edilirken hata oluştu"
Assert.Contains k.SonKavrinHata.Detay, "forbidden"
