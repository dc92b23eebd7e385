' A customer's payment into the cash box prints its receipt with the standard layout, and becomes a mail's HTML.
Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 1 WHERE SABITID = 9018"
Db.Run "UPDATE TBLKASAMAS SET KS_DEFBAS_TIP = 'T' WHERE KSMAS_KOD = '00'"
' The giver of the note that the movement is about, and the cash book's print type.
Db.Run "INSERT INTO DIZAYNKALEM (GENELID, SAHAYERI, SAHATIPI, SATIR, SUTUN, UZUNLUK, ALANNO, ACIKLAMA, BASLIKYAZ) " & _
       "SELECT GenelId, '1', 'P', 14, 1, 40, 3019, 'Veren: ', 'E' FROM DIZAYNGENEL WHERE SABITID = 9018 UNION ALL " & _
       "SELECT GenelId, '1', 'P', 14, 51, 9, 3028, 'Defter: ', 'E' FROM DIZAYNGENEL WHERE SABITID = 9018"
Db.Run "INSERT INTO MSEN (SC_NO, SC_VERENK, TUTAR) VALUES ('KF1', 'M002', 1250.75)"
Dim kasa, html

Set kasa = k.yeniKasa(s)
With kasa
    .KsMas_Kod = "00"
    .Tarih = #2026-06-15#
    .Fisno = "KF1"
    .Tip = "C"
    .IO = "G"
    .Kod = "M001"
    .Tutar = 1250.75
    .Aciklama = "Peşin tahsilat"
End With
Assert.IsTrue kasa.KasaIslem(tkCariOdeme)

b.KasaBasim kasa, 9018, kbDiger
Assert.IsTrue Len(Db.ReadFile("lpt1.prn")) > 0
Assert.Equal Db.Rows("SELECT YAZICIADI, DIZAYNTIPI, DIZAYNNO, ANAHTAR, HATA FROM DZNBASIMLOG"), _
             "LPT1|18|9018|<KASAKODU>00</KASAKODU><NO>KF1</NO>|"

' Its HTML, in the session's separators, with the note's giver.
html = kasa.KasaHTML(9018, kbMSen)
Assert.Contains html, "<TITLE>Kasa Tahsil Fişi 00 KF1</TITLE>" & vbCrLf
Assert.Contains html, vbCrLf & "Hesap: M001" & Space(32) & "Çınar Gıda Ltd. Şti." & vbCrLf
Assert.Contains html, vbCrLf & "Tutar:           1.250,75" & vbCrLf
Assert.Contains html, vbCrLf & "Veren: Öztürk Yapı A.Ş." & Space(27) & "Defter: 1" & vbCrLf
Assert.Equal Right(html, 2), vbCrLf
html = kasa.KasaHTML(9018, kbDiger)
Assert.Contains html, vbCrLf & "Veren:" & Space(44) & "Defter: 1" & vbCrLf
Db.Run "UPDATE TBLKASAMAS SET KS_DEFBAS_TIP = 'H' WHERE KSMAS_KOD = '00'"
Assert.Contains kasa.KasaHTML(9018, kbDiger), vbCrLf & "Veren:" & Space(44) & "Defter: 2" & vbCrLf

' What cannot be printed is an error to the client, and a failed channel one in the log too.
Assert.Fails "b.KasaBasim kasa, 9018, 5", "Range check error"
Refused "b.KasaBasim kasa, 1, kbDiger", 703, "Dizaynın genel bilgileri bulunamadı."
Refused "kasa.KasaHTML 1, kbDiger", 703, "Dizaynın genel bilgileri bulunamadı."
Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 2 WHERE SABITID = 9018"
Refused "b.KasaBasim kasa, 9018, kbDiger", 703, "Dizayn basımı çıktı kanalına yazılamadı."
Assert.Equal Db.Row("SELECT YAZICIADI, HATA FROM DZNBASIMLOG WHERE KAYITNO = (SELECT MAX(KAYITNO) FROM DZNBASIMLOG)"), _
             "LPT2|Dizayn basımı çıktı kanalına yazılamadı."
kasa.KsMas_Kod = "YOK"
Assert.Fails "b.KasaBasim kasa, 9018, kbDiger", "Geçersiz kasa kodu."
