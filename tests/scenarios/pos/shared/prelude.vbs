' The shop of the registers' sample days: branch 0, whose register 1 sends its file into folder 000001. Amounts of
' the files are whole units (YEDEK6), VAT slots 1 to 6 of a register are 1, 8, 18, 20, 0 and 20 % (slot 6, which
' IBM POS fills, shares the account of slot 4), and the company's rates are those of the samples. Sales go to
' 600-01-001 and VAT to 391-01-00n; payment type 01 is cash box 00 (100-01-001), type 02 the card customer C2
' (120-02), type 03 a credit sale (VR) to the customer of the receipt.

Const SampleFolder = "../logistics/pos/formats/samples/"

Sub SetUpShop()
    Db.Run "UPDATE TBLPARAM SET SATIS_HES_DET = 'H', SAT_ISK_ENT = 'H', KDV_ORAN_1 = 18, KDV_ORAN_2 = 8, " & _
           "KDV_ORAN_3 = 1, KDV_ORAN_4 = 20, KDV_ORAN_5 = 0, TAHED_KDV_HES_KOD_4 = '391-01-004'"
    Dim item
    For Each item In Split("A1 A2 A3 A4 A5 A6 N1 N2 N3 SPS001 POS001 TERA01 B1 B2 SM1 SM2")
        Db.Run "INSERT INTO TBLSTSABIT (STOK_KODU, SUBE_KODU, ISLETME_KODU, KDV_ORANI) VALUES ('" & item & "', 0, 1, 18)"
    Next
    Db.Run "UPDATE TBLSTSABIT SET URETICI_KODU = '100001' WHERE STOK_KODU = 'A1'"
    Db.Run "UPDATE TBLSTSABIT SET URETICI_KODU = '100002' WHERE STOK_KODU = 'A2'"
    Dim barcodes, at
    barcodes = Split("8690000000017 8690000000024 869000000003 8690000000048")
    For at = 0 To 3
        Db.Run "UPDATE TBLSTSABIT SET BARKOD1 = '" & barcodes(at) & "' WHERE STOK_KODU = 'A" & (at + 3) & "'"
    Next
    Db.Run "INSERT INTO TBLKASAMAS (SUBE_KODU, KSMAS_KOD, MUH_KOD) VALUES (0, 'VR', '100-02-001')"
    Db.Run "INSERT INTO TBLCASABIT (CARI_KOD, SUBE_KODU, ISLETME_KODU, M_KOD) VALUES ('C1', 0, 1, '120-01'), " & _
           "('C2', 0, 1, '120-02'), ('00000000000', 0, 1, '120-00')"
End Sub

' The register row of the type, with further columns as "COLUMN = value, ...", and its payment types.
Sub SetUpRegister(posType, settings)
    Db.Run "INSERT INTO TBLPOSPARAM (POS_TIPI, SUBE_KODU, POS_PATH_GEL, YEDEK6, ENTEGRASYON, KDV1, KDV2, KDV3, " & _
           "KDV4, KDV6, VERESIYE, KASA_KOD) VALUES (" & posType & ", 0, '" & Db.Home & "/pos/', 'E', 'E', 1, 8, 18, 20, " & _
           "20, 'VR', '00')"
    If settings <> "" Then Db.Run "UPDATE TBLPOSPARAM SET " & settings & " WHERE POS_TIPI = " & posType
    Dim code
    For Each code In Array("0", "1", "01")
        Db.Run "INSERT INTO TBLPOSODEME (POS_TIPI, SUBE_KODU, ODEME_TIP, ODEME_KOD, ODEME_CRKS) VALUES (" & _
               posType & ", 0, '" & code & "', '00', 'K')"
    Next
    Db.Run "INSERT INTO TBLPOSODEME (POS_TIPI, SUBE_KODU, ODEME_TIP, ODEME_KOD, ODEME_CRKS) VALUES (" & _
           posType & ", 0, '03', 'VR', 'K')"
    For Each code In Array("2", "02")
        Db.Run "INSERT INTO TBLPOSODEME (POS_TIPI, SUBE_KODU, ODEME_TIP, ODEME_KOD, ODEME_CRKS) VALUES (" & _
               posType & ", 0, '" & code & "', 'C2', 'C')"
    Next
End Sub

' The sample file's day in the shop, through a register of the type with further settings ("COLUMN = value, ..."):
' every code of the file is known.
Sub TransferDay(posType, settings, sample)
    SetUpShop
    SetUpRegister posType, settings
    TransferSample posType, sample
    Assert.Equal Db.ReadFile("POSHata.ERR"), ""
End Sub

' The sample file, as register 1 of branch 0 sent it, through the transfer of its type.
Sub TransferSample(posType, sample)
    Db.CopyFile SampleFolder & sample, "pos/000001/" & UCase(sample)
    Dim pos
    Set pos = k.yeniPos(Login(), posType)
    pos.PosIsle True
End Sub

Function StockRows()
    StockRows = Db.Rows("SELECT STHAR_GCKOD, STHAR_HTUR, STHAR_ACIKLAMA, STOK_KODU, DEPO_KODU, STHAR_GCMIK, " & _
                        "ROUND(STHAR_BF, 4), ROUND(STHAR_SATISK, 4), ROUND(STHAR_NF, 4), STHAR_KDV, STHAR_TARIH " & _
                        "FROM TBLSTHAR ORDER BY STHAR_GCKOD, STHAR_HTUR, STOK_KODU, STHAR_GCMIK")
End Function

Function AccountRows()
    AccountRows = Db.Rows("SELECT CARI_KOD, ACIKLAMA, BORC, ALACAK, CONVERT(VARCHAR(10), VADE_TARIHI, 120) " & _
                          "FROM TBLCAHAR ORDER BY CARI_KOD, ACIKLAMA, BORC")
End Function

Function CashRows()
    CashRows = Db.Rows("SELECT KSMAS_KOD, IO, TUTAR FROM TBLKASA ORDER BY IO, TUTAR")
End Function

' The day's ledger: account, description and amount, a credit negative.
Function LedgerRows()
    LedgerRows = Db.Rows("SELECT HES_KOD, ACIKLAMA, IIF(BA = '1', TUTAR, -TUTAR) AS SIGNED FROM TBLMUHFIS " & _
                         "ORDER BY HES_KOD, ACIKLAMA, SIGNED")
End Function

' Debits equal credits, nothing waits, and the stock moved as the day's sales lines say: item, net quantity out.
Sub AssertDayWhole(netOut)
    Assert.Equal Db.Row("SELECT ROUND(SUM(IIF(BA = '1', TUTAR, -TUTAR)), 6) FROM TBLMUHFIS"), "0"
    Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLPOSTEMP"), "0"
    Assert.Equal Left(Db.ReadFile("Statu.Dat"), 1), "0"
    Assert.Equal Db.Rows("SELECT STOK_KODU, SUM(IIF(STHAR_GCKOD = 'C', STHAR_GCMIK, -STHAR_GCMIK)) FROM TBLSTHAR " & _
                         "GROUP BY STOK_KODU ORDER BY STOK_KODU"), netOut
End Sub
