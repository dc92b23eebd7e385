' The columns of the company's tables in which a text still stands.
Function Remnants(code)
    Dim place
    Remnants = ""
    For Each place In Split(Db.Rows("SELECT O.NAME, C.NAME FROM SYSOBJECTS O JOIN SYSCOLUMNS C ON C.ID = O.ID" & _
            " WHERE O.XTYPE = 'U' AND C.LENGTH BETWEEN 15 AND 50 AND C.NAME NOT LIKE 'ACIK%' AND (C.NAME LIKE '%KOD%'" & _
            " OR C.NAME LIKE '%KEY' OR C.NAME LIKE 'SC[_]VER%' OR C.NAME LIKE '%ACIK%')"), "; ")
        If Db.Row("SELECT COUNT(*) FROM " & Replace(place, "|", " WHERE ") & " LIKE '%" & code & "%'") <> "0" Then
            Remnants = Remnants & place & " "
        End If
    Next
End Function

Function Delivered()
    Delivered = Db.Row("SELECT STHAR_ACIKLAMA, STOK_KODU, FIRMA_DOVTUT FROM TBLSIPATRA")
End Function

Function Card(code)
    Card = Db.Rows("SELECT CM_BORCT, CM_ALACT, CARISK FROM TBLCASABIT WHERE CARI_KOD = '" & code & "'")
End Function

SaveDocument ftAFat, "S001", 1, "K001", 10, 50
SaveDocument ftSSip, "M001", 1, "K001", 4, 100
Loaded(ftSSip, "M001", 1).Siparis2IrsFat NewDocument(ftSFat, "M001", 1)
SaveDocument ftSFat, "M002", 2, "K002", 1, 10

Set cash = k.yeniKasa(Session())
cash.KsMas_Kod = "00" : cash.Tarih = Date : cash.Tip = "C" : cash.IO = "G" : cash.Kod = "M001" : cash.Tutar = 80
Assert.IsTrue cash.KasaIslem(tkCariOdeme)

Set slip = k.yeniCekSenAna(Session(), csMCEK)
With slip.EvrakYeni
    .SC_VERENK = "M001" : .AS_C = "A" : .Tutar = 300 : .VADETRH = Date + 30
End With
Assert.IsTrue slip.EvraklariKaydet(ektCekSenAlma)

Refused "company.StokKoduDegistir "" "", ""X"", False, False, False", 700, "Eski kod boş geçilemez"
Refused "company.StokKoduDegistir ""K001"", ""K001 "", False, False, False", 700, "Eski kod ve yeni kod aynı olamaz"
Refused "company.StokKoduDegistir ""YOK"", ""X"", False, False, False", 401, "Eski kod sistemde tanımlı değil"
Refused "company.CariKoduDegistir ""M001"", ""M002"", False, False", 700, "VirmanYapilsin değeri True atanmalıdır."
Refused "company.CariKoduDegistir ""M001"", ""m001"", True, True", 500, "aynı olamaz"
Refused "company.CariKoduDegistir ""M001"", String(16, ""X""), False, False", 500, "truncated"
Assert.Equal Card("M001"), "480|380|300"

' New codes.
company.StokKoduDegistir "K001", "Ş'1", False, False, True
company.CariKoduDegistir "M001", "YENİ'1", False, False
Assert.Equal Remnants("K001") & Remnants("M001"), ""
Assert.Equal Array(Delivered(), Card("YENİ''1"), StockOf("Ş''1", 0)), Array("YENİ'1|Ş'1|4", "480|380|300", 6)
Db.CheckBooks

' Merged into cards that exist.
company.StokKoduDegistir "Ş'1", "K002", True, True, False
company.CariKoduDegistir "YENİ'1", "M002", True, False
Assert.Equal Remnants("Ş''1"), ""
Assert.Equal Array(Delivered(), Card("YENİ''1"), Card("M002"), StockOf("K002", 0)), Array("M002|K002|4", "0|0|0", "492|380|300", 5)
Db.CheckBooks

' The keys have moved along, so each document still finds its postings.
Loaded(ftSFat, "M002", 1).kayitSil
Set cash = k.yeniKasa(company)
cash.kayitOku otAc, ""
cash.kayitOku otIlk, ""
Assert.IsTrue cash.KasaIslem(tkKasaIptal)
Assert.Equal Array(Delivered(), Card("M002")), Array("M002|K002|0", "12|300|300")
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLMUHFIS WHERE HES_KOD LIKE '100%'"), "0"

' Two suppliers' invoices of one number cannot share an account.
SaveDocument ftAFat, "S002", 1, "K003", 1, 5
Refused "company.CariKoduDegistir ""S001"", ""S002"", True, True", 500, "aynı numaralı belgeleri var"
Assert.Equal Card("S001"), "0|600|0"
