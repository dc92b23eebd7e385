' A branch sees its own cards and the shared ones; the head office sees them all.
Db.Run "INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU) VALUES (1, 1) INSERT INTO TBLPARAM (SUBE_KODU) VALUES (1) " & _
       "INSERT INTO TBLKULPARAM (SUBE_KODU) VALUES (1) " & _
       "INSERT INTO TBLKULLANP (SUBE_KODU, KULLANICI_NO, KULLANICI_ISIM, SIFRE, YENIYONTEM, ADMINMI, ENSON_SIFRETAR) " & _
       "SELECT 1, 2, KULLANICI_ISIM, SIFRE, YENIYONTEM, ADMINMI, ENSON_SIFRETAR FROM TBLKULLANP WHERE KULLANICI_NO = 1"
Set office = Login()
Set branch = k.yeniSirket(vtMSSQL, "DEMO", "sa", "", "ADMIN", AdminPassword, 1)

Sub AddAccount(s, code)
    With k.yeniCari(s)
        .TemelBilgi.CARI_KOD = code : .TemelBilgi.CARI_TIP = "A" : .EkBilgi.CARI_KOD = code
        .kayitYeni
    End With
End Sub

Function Sees(s, code)
    Sees = k.yeniCari(s).kayitOku(otAc, "CASABIT.CARI_KOD = '" & code & "'")
End Function

AddAccount office, "OFFICE"
AddAccount branch, "BRANCH"
Assert.Equal Array(Sees(office, "BRANCH"), Sees(branch, "BRANCH"), Sees(branch, "M001"), Sees(branch, "OFFICE")), _
             Array(True, True, True, False)
Refused "AddAccount branch, ""OFFICE""", 405, "Casabit,Casabitek tablosuna kayıt yapılırken hata oluştu."

' The totals are those of all branches.
For Each s In Array(office, branch)
    With k.yeniCariHareket(s)
        .CARI_KOD = "M001" : .Borc = 10
        .kayitYeni
    End With
Next
Assert.IsFalse k.yeniCariHareket(branch).kayitOku(otAc, "SUBE_KODU = 0")
Assert.IsTrue k.yeniCariHareket(office).kayitOku(otAc, "SUBE_KODU = 1")
Assert.Equal k.yeniCari(branch).RiskBul(False, crtBorcToplam, "M001", 0, "", ""), 20
