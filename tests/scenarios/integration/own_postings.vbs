' A client posts the rent, corrects it, and takes it back.
Db.AddSample
Set sirket = Login()
Set posting = k.yeniMuhasebeEntegrasyon(sirket, False, True, False, False, 12, 4)

Function AddLine(account, amount)
    Set AddLine = posting.NewAccountRecord
    With AddLine
        .OperationCode = "DD"
        .IntegrationReferenceKey = "99KİRA"
        .Date = #2026-06-01#
        .Code = account
        .Description = "Haziran'ın kirası"
        .Amount = amount
        .RecordType = 1
    End With
End Function

Sub PostRent(amount)
    posting.ProcessOldRecord "99KİRA"
    Set record = AddLine("770-01-001", amount)
    AddLine "102-01-001", -amount
    posting.ProcessNewRecord "0"
    Assert.Equal posting.LastError, ""
End Sub

Set record = AddLine("770-01-001", 1)
Assert.Fails "x = record.BranchCode", "not a valid integer"
Assert.Fails "record.RecordType = 256", "Range check error"
Assert.Fails "record.UserId = 40000", "Range check error"
record.Method = "Evet"
record.OperationCode = "DDX"
record.BranchCode = 3
Assert.Equal record.Method & record.OperationCode & record.BranchCode, "EDD3"
posting.ProcessNewRecord "0) DELETE FROM TBLPARAM --"
Assert.Contains posting.LastError, "not a valid integer"
Assert.Fails "record.Amount = 2", "işlendikten sonra kullanılamaz"

PostRent 5000
PostRent 5500
Assert.Equal Db.Rows("SELECT AY_KODU, FISNO, HES_KOD, BA, TUTAR, ACIKLAMA FROM TBLMUHFIS ORDER BY SIRA"), _
    "6|000000000000001|770-01-001|1|5500|Haziran'ın kirası; 6|000000000000001|102-01-001|2|5500|Haziran'ın kirası"
PostRent 0
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLMUHMAS"), "0"

With sirket.EntegrasyonParametreleri(12, 4)
    Assert.IsFalse .IntegrationPoolSystemActive
    Assert.IsTrue .DirectTransferToGLActive
    Assert.IsFalse .ReverseRecordToLedgerActive
    Assert.IsTrue .IntegratedDocumentManagementActive
End With
Assert.Fails "sirket.EntegrasyonParametreleri 40000, 1", "Range check error"
Refused "k.yeniMuhasebeEntegrasyon sirket, False, True, False, False, 40000, 4", 102, "nesnesi yaratılamadı"

' Without integrated accounting the same lines wait in the transfer table.
Db.Run "UPDATE TBLPARAM SET MUHENTEG = 0"
Set sirket = Login()
Set posting = k.yeniMuhasebeEntegrasyon(sirket, False, True, False, False, 12, 4)
PostRent 5000
Assert.IsFalse posting.IsOldRecordFound
sirket.EntegrasyonEskiKayitlar False, "99", "", False, False
sirket.EntegrasyonEskiKayitlar False, "", "E", False, False
Assert.Equal Db.Rows("SELECT KAYITTIPI FROM TBLMUHAGEC"), "1; 1"
sirket.EntegrasyonEskiKayitlar False, "99", "E", False, False
Assert.Equal Db.Rows("SELECT KAYITTIPI FROM TBLMUHAGEC"), "3; 3"
