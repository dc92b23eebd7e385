Start

With core.Win32
    Assert.Equal .PadLeft("7", 3, 256 + 48) & .PadLeft("1234", 3, 48) & .PadLeft("ş", 2, 222), "0071234Şş"
    Assert.Equal .StrToInt("abc"), 0
    Assert.Equal .RoundTo(1.005, 2), 1.01
    Assert.Equal .AmountInWords(-1000, 0), "EKSİBİN"
    Assert.IsFalse .CustomParamExists("A", "B")
End With
Assert.Fails "core.Win32.RoundTo 1, 256", "Range check error"
Assert.Fails "core.Win32.Sleep -1", "Range check error"
Assert.Fails "core.Win32.PadLeft ""7"", 2147483647, 48", 14
Assert.Fails "core.LocalizationConvert.MonthToFarsiMonth 128", "Range check error"
Assert.Fails "core.Win32.RaiseError ""dur""", "Kavrin RTMScript" & vbCrLf & vbCrLf & "dur"

Assert.Equal core.DB.QuotedSql("a'b") & core.DB.QualifiedTableName("X", "T"), "'a''b'X..T"
Assert.IsFalse core.DB.WriteLog("a", "b")
Assert.Equal core.Date.MinutesBetween(#2026-01-01 10:01:30#, #2026-01-01 10:00#), 2
Assert.Equal core.Date.MinutesBetween(#2026-01-01 10:00#, #2026-01-01 10:01:30#), -1
Assert.Equal Hour(core.Date.CurrentTime) & " " & core.Date.Today, "10 15.06.2026"

' The session shows its changes at once, and can be lent.
Set facts = core.Session
Assert.Equal facts.SubeKodu & " " & facts.KullaniciNo & " " & facts.AdminMi & " " & facts.KapsamAlani, "0 1 True SUBE_KODU"
s.BeginVURBlockPrg 5, 9
Assert.Equal facts.ModulNo & " " & facts.ProgramNo, "5 9"
s.EndVURBlockPrg
Assert.Equal k.yeniKavrinCore(k.yeniSirketAktifEXE(core)).Session.KullaniciAdi, "ADMIN"
Assert.Equal k.yeniKavrinCore(k.yeniSirketAktifEXE(facts.DataGlobal)).Session.KullaniciNo, 1

Set engine = core.Script
engine.AddCode "Function Twice(n) : Twice = 2 * n * KavrinCore.Session.KullaniciNo : End Function"
Assert.Equal engine.GlobalCodeObject.Twice(21), 42
Assert.Fails "engine.ExecuteStatement vbLf & ""x = 1 / 0""", "Hata kodu : 11" & vbCrLf & "Satır Sütun : 2 1"
Assert.Equal engine.Error.Number, 11
engine.Timeout = 20
Assert.Fails "engine.ExecuteStatement ""Do : Loop""", "Script çalıştırılırken hata oluştu."

' What has no library behind it says so; mail waits for the company's switch, and SMS for its service.
Assert.Equal core.EMail.Send("a", "", "", "", ""), False
Assert.Contains k.yeniSMS(s, "R", 0, 0, False).SendOneAndReport("R", 0, 0, "m", "1", "", ""), _
    "SMS servisinin adresi tanımlı değil"
