' Codes are the stem and digits alone: those of longer account codes, wildcards in a code, and the first occurrence of
' the account code in the prefix do not lead to a code that is taken.
Set s = Login()
Set c = k.yeniCRMSikayet(s, False)
Sub Stored(code)
    Db.Run "INSERT INTO TBLCRMSKYSABIT (SIKAYET_KODU, CARI_KOD) VALUES ('" & code & "', 'M001')"
End Sub

Stored "SKM00100007"
Stored "SKM0011000042"
Stored "SKM001ABC"
Assert.Equal c.YeniSikayetKodu(False, "M001"), "SKM00100008"

' M_01 is no pattern: SKM00100007 is not among its codes.
Assert.Equal c.YeniSikayetKodu(False, "M_01"), "SKM_0100001"
Assert.Equal c.YeniSikayetKodu(False, "M%"), "SKM%00001"

' The prefix holds the account code K: the counter of SKK00001 is 1, not what follows the first K.
Stored "SKK00001"
Assert.Equal c.YeniSikayetKodu(False, "K"), "SKK00002"

' A complaint without its row of fields cannot be read while fields are defined.
Assert.IsTrue c.kayitOku(otAc, "SIKAYET_KODU = 'SKK00001'")
Refused "c.kayitOku otIlk, """"", 700, "Şikayet ek bilgisi bulunamadı!"

' Only the first 10 characters of prefix and account code make the stem; a counter of more than 5 digits stays whole.
Assert.Equal c.YeniSikayetKodu(False, "ABCDEFGHIJ"), "SKABCDEFGH00001"
Stored "SKZ99999"
Stored "SKZ100000"
Assert.Equal c.YeniSikayetKodu(False, "Z"), "SKZ100001"

' A web client's codes take the web's prefix, which must be there.
Refused "c.YeniSikayetKodu True, ""M001""", 700, "CRMSKYKODONDEGER"
Db.Run "INSERT INTO PRGWEBPRM (ANAHTAR, DEGER) VALUES ('CRMSKYKODONDEGER', 'W')"
Assert.Equal c.YeniSikayetKodu(True, "M001"), "WM00100001"

' A web complaint shows only the fields offered to the web, and is numbered with that prefix.
Set w = Complaint(s, True, "M002", "")
Assert.Equal w.EkSahaSayisi, 1
Assert.Equal w.EkSaha(0).AlanAdi, "URUN"
w.kayitYeni
Assert.Equal w.Sikayet_Kodu, "WM00200001"
Assert.Equal Db.Row("SELECT URUN, TUTAR FROM CRMSKYSABITEK"), "Fırın|NULL"
