Db.AddSample

' Complaints of the plant are numbered after SK and open with state ACIK. M001 has a representative of its own (12),
' the group BAYI another (20), and everyone else goes to 7.
Db.Run "UPDATE TBLCRMPARAM SET SKYKODSERIVAR = 'E', SKYSERI = 'SK', SKYDURUMONDEGER = 'ACIK' WHERE ISLETME_KODU = 1"
Db.Run "UPDATE TBLCASABIT SET GRUP_KODU = 'BAYI' WHERE CARI_KOD = 'M002'"
Db.Run "INSERT INTO CRMSKYTEMSILCI (KODTURU, KOD, MUSTERITEMSILCISI) VALUES (9, NULL, 7), (1, 'M001', 12)," & _
       " (2, 'BAYI', 20)"
Db.Run "INSERT INTO CRMSKYGRUP (GRUP_KOD, GRUP_ISIM) VALUES ('ARIZA', 'Arızalar')"

' The fields that the administrator added to complaints: a text, an integer, an amount, a memo and a date. The product
' and the amount are required, and only the product is offered to the web. ESKI has no column, KAPALI is not in use.
Db.Run "ALTER TABLE CRMSKYSABITEK ADD URUN VARCHAR(30)"
Db.Run "ALTER TABLE CRMSKYSABITEK ADD ADET INT"
Db.Run "ALTER TABLE CRMSKYSABITEK ADD TUTAR DECIMAL(18, 2)"
Db.Run "ALTER TABLE CRMSKYSABITEK ADD NOTLAR NVARCHAR(MAX)"
Db.Run "ALTER TABLE CRMSKYSABITEK ADD TESLIM DATETIME"
Db.Run "ALTER TABLE CRMSKYSABITEK ADD KAPALI VARCHAR(10)"
Db.Run "INSERT INTO CRMYENIALAN (ALANADI, ALANTIPI, BASLIK, COMPONENTTIP, ONDEGER, UZUNLUK) VALUES" & _
       " ('URUN', 1, 'Ürün', 0, 'Fırın', 30), ('ADET', 2, 'Adet', 1, '1', 4), ('TUTAR', 3, 'Tutar', 1, NULL, 18)," & _
       " ('NOTLAR', 1, 'Notlar', 4, NULL, 0), ('TESLIM', 5, 'Teslim', 1, NULL, 10), ('ESKI', 1, 'Eski', 1, NULL, 5)," & _
       " ('KAPALI', 1, 'Kapalı', 1, NULL, 10)"
Db.Run "INSERT INTO TBLCRMYENIALANTABLO (TABLOADI, ALANADI, GOSTERSIRASI, ZORUNLU, C_YEDEK1, C_YEDEK2, AKTIF) VALUES" & _
       " ('TBLCRMSKYSABITEK', 'URUN', 1, 'E', 'E', 'E', 'E'), ('TBLCRMSKYSABITEK', 'ADET', 2, NULL, NULL, NULL, 'E')," & _
       " ('TBLCRMSKYSABITEK', 'TUTAR', 3, 'E', 'H', 'H', 'E'), ('TBLCRMSKYSABITEK', 'NOTLAR', 4, 'H', NULL, NULL, 'E')," & _
       " ('TBLCRMSKYSABITEK', 'TESLIM', 5, NULL, NULL, NULL, 'E'), ('TBLCRMSKYSABITEK', 'ESKI', 6, 'E', NULL, 'E', 'E')," & _
       " ('TBLCRMSKYSABITEK', 'KAPALI', 7, NULL, NULL, NULL, 'H')"
Db.Run "INSERT INTO TblCrmYeniAlanDeger (ALANADI, DEGER, GOSTERSIRASI) VALUES ('URUN', 'Fırın', 1), ('URUN', '  ', 2)," & _
       " ('URUN', 'Ocak', 3)"

' A complaint of a customer, with its subject and required fields, not yet saved.
Function Complaint(session, web, customer, code)
    Dim c
    Set c = k.yeniCRMSikayet(session, web)
    c.Cari_Kodu = customer
    c.Konu = "Bozuk ürün"
    c.Aciklama = "Kutudan kırık çıktı"
    If code <> "" Then c.Sikayet_Kodu = code
    c.EkSahaData("URUN") = "Fırın"
    c.EkSahaData("TUTAR") = 1234.5
    Set Complaint = c
End Function

' Each complaint: code, customer, state, group and owner.
Function Headers()
    Headers = Db.Rows("SELECT SIKAYET_KODU, CARI_KOD, DURUMU, GRUP_KOD, SIKAYET_SAHIBI FROM TBLCRMSKYSABIT" & _
                      " ORDER BY SIKAYET_KODU")
End Function

' Each delegation: complaint, number, representative, state and who wrote it.
Function Delegations()
    Delegations = Db.Rows("SELECT SIKAYETKODU, SIRANO, MUSTERITEMSILCISI, DURUMKODU, KAYITYAPANKUL" & _
                          " FROM TBLCRMSIKAYETDELEGE ORDER BY SIKAYETKODU, SIRANO")
End Function

' Each extension row and its fields.
Function Extensions()
    Extensions = Db.Rows("SELECT SIKAYETKOD, URUN, ADET, TUTAR, NOTLAR, TESLIM FROM CRMSKYSABITEK ORDER BY SIKAYETKOD")
End Function
