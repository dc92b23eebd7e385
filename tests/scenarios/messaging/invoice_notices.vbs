' With the company's notices on, a saved sales invoice is mailed to the account's two addresses and told by SMS to its
' mobile number: the first address asks for the design, as attached files; the second gets the document's page.
Db.AddSample
MailThrough Db.StartServer("smtp", "")
SmsThrough Db.StartServer("sms", ""), 1000
Db.Run "UPDATE TBLPARAM SET EPOSTAVAR = 'E' UPDATE TBLPRGPRM SET DEGER = 'E' WHERE ANAHTAR = 'SMSACIK'"
Db.Run "UPDATE TBLKULLANP SET EMAIL = 'satis@demo.test', ISIM_SOYAD = 'Satış Birimi' WHERE KULLANICI_NO = 1"
Db.Run "INSERT INTO EPOSTADIZAYNSABIT (SUBE_KODU, DIZAYNNO, DZNADI, DZNACIK, DIZAYNTIPI) VALUES (0, 4, 'FATURA', 'Fatura', 1)"
Db.Run "INSERT INTO CARIEMAIL (CARI_KOD, ISLEMTIPI, SMSISLEMTIPI, DIZAYNBILGILERI, EMAIL, CEPTEL, YETKILIKISI) VALUES" & _
       " ('M001', 'C', 'C', '<EPOSTADIZAYNBILGILERI><MODULBILGILERI><MODUL><EPOSTADIZAYN>E</EPOSTADIZAYN><TIP>C</TIP>" & _
       "<DZNKOD>FATURA</DZNKOD><SORULSUN>H</SORULSUN><EKOLARAKGONDERILSIN>E</EKOLARAKGONDERILSIN></MODUL>" & _
       "</MODULBILGILERI></EPOSTADIZAYNBILGILERI>', 'alis@m001.test', '0532 111 22 33', 'Ali Alıcı')," & _
       " ('M001', 'C', NULL, NULL, 'muhasebe@m001.test', NULL, NULL)"
Set k = CreateObject("TalvorenX.Kernel")

Set f = k.yeniFatura(Login(), ftSFat)
f.Ust.CariKod = "M001"
f.Ust.FATIRS_NO = "000000000000001"
f.Ust.KDV_DAHILMI = False
With f.kalemYeni("K005")
    .STra_GCMIK = 2
    .STra_BF = 100
End With
f.kayitYeni

' The design goes as the invoice printed with its layout, a PDF, and its page as an HTML file named after the subject.
designed = Db.Mail(1)
Assert.Contains designed, "From: Satış Birimi <satis@demo.test>" & vbCrLf
Assert.Contains designed, "To: alis@m001.test" & vbCrLf
Assert.Contains designed, "Subject: Satış Faturası" & vbCrLf
Assert.Contains designed, "Belge ektedir."
Assert.Contains designed, "Content-Disposition: attachment; filename=Satış Faturası.html" & vbCrLf
Assert.Contains designed, "<TR><TD>K005</TD><TD>Yemek kitabı</TD>"
Assert.Contains designed, "Content-Disposition: attachment; filename=Satış Faturası 000000000000001.pdf" & vbCrLf
Assert.Contains designed, "%PDF-"
Assert.Contains Db.Received("smtp", "1.json"), """to"": [""<alis@m001.test>""]"

' The other address gets the page as the mail's body.
plain = Db.Mail(2)
Assert.Contains plain, "To: muhasebe@m001.test" & vbCrLf
Assert.Contains plain, "<TD Align=""LEFT"">M001 Çınar Gıda Ltd. Şti.</TD>"
Assert.Contains plain, "<TD Align=""LEFT"">000000000000001</TD>"
Assert.IsFalse InStr(plain, "Content-Disposition: attachment") > 0
Assert.Equal Db.Mail(3), ""

' One SMS, to the ten digits of the number, with the same text.
delivered = Lines("sms", "delivered.jsonl")
Assert.Equal UBound(delivered), 0
Assert.Contains delivered(0), """CountryCode"": ""0090"", ""PhoneNumber"": ""5321112233"""
Assert.Contains delivered(0), "000000000000001 numaralı, 15.06.2026 tarihli Satış Faturası"

' Saved inside a client's transaction, an invoice is told of only once that commits: a rollback leaves nobody told.
Function Bracketed(number)
    Set Bracketed = k.yeniFatura(Login(), ftSFat)
    Bracketed.TransactSupport = False
    Bracketed.Ust.CariKod = "M001"
    Bracketed.Ust.FATIRS_NO = number
    With Bracketed.kalemYeni("K005")
        .STra_GCMIK = 1
        .STra_BF = 100
    End With
    Bracketed.KavrinTransaction ttBaslat
    Bracketed.kayitYeni
End Function

Set undone = Bracketed("000000000000002")
undone.KavrinTransaction ttGeriAl
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLFATUIRS WHERE FATIRS_NO = '000000000000002'"), "0"
Assert.Equal Db.Mail(3), ""
Assert.Equal UBound(Lines("sms", "delivered.jsonl")), 0

Set kept = Bracketed("000000000000003")
Assert.Equal Db.Mail(3), ""
kept.KavrinTransaction ttBitir
Assert.Contains Db.Mail(3), "To: alis@m001.test" & vbCrLf
Assert.Contains Db.Mail(4), "<TD Align=""LEFT"">000000000000003</TD>"
Assert.Equal Db.Mail(5), ""
delivered = Lines("sms", "delivered.jsonl")
Assert.Equal UBound(delivered), 1
Assert.Contains delivered(1), "000000000000003 numaralı"
