' Err has the plain text of its number and the runtime as its source; the name an error is about stays in its report.
On Error Resume Next
x = missing.Total
Assert.Equal Array(Err.Number, Err.Source, Err.Description), Array(424, "Microsoft VBScript runtime error", "Object required")
Err.Clear
Execute "x = (1"
Assert.Equal Array(Err.Number, Err.Source, Err.Description), Array(1006, "Microsoft VBScript compilation error", "Expected ')'")
On Error GoTo 0
Assert.Fails "x = missing.Total", "Object required: 'missing'"

' A number alone keeps the source and the description that Err holds.
On Error Resume Next
Err.Raise 1000, "Ledger", "Out of balance"
Err.Raise 6
Assert.Equal Array(Err.Number, Err.Source, Err.Description), Array(6, "Ledger", "Out of balance")
Err.Clear
Err.Raise 1000
Assert.Equal Array(Err.Source, Err.Description), Array("Microsoft VBScript runtime error", "Unknown runtime error")

' An automation result is raised as the number that scripts know it by.
raised = Array(&h8007000E, 7, "Out of memory", &h80020005, 13, "Type mismatch", &h800A0035, 53, "File not found", _
    vbObjectError + 7, vbObjectError + 7, "Unknown runtime error", &HFFFF&, 65535, "Unknown runtime error", _
    vbObjectError + 70000, vbObjectError + 70000, "Unknown runtime error")
For i = 0 To UBound(raised) Step 3
    Err.Clear
    Err.Raise raised(i)
    Assert.Equal Array(Err.Number, Err.Description), Array(raised(i + 1), raised(i + 2))
Next

' Err.Raise keeps its help file and context, and what it leaves out keeps what Err holds; other errors have none.
Sub RaiseWithHelp: Err.Raise 1000, "Ledger", "Out of balance", "ledger.chm", 12: End Sub
Err.Clear
RaiseWithHelp
Assert.Equal Array(Err.Number, Err.HelpFile, Err.HelpContext), Array(1000, "ledger.chm", 12)
x = 1 / 0
Assert.Equal Array(Err.Number, Err.HelpFile, Err.HelpContext), Array(11, "", 0)
RaiseWithHelp
Err.Raise 6
Assert.Equal Array(Err.Number, Err.HelpFile, Err.HelpContext), Array(6, "ledger.chm", 12)
On Error GoTo 0

' A Null that the function cannot take is 94; any other wrong argument 5 or 13.
failures = Array( _
    "x = Nothing", 91, "Call CInt(1)", 458, "CStr 1", 458, "Call CInt(""x"")", 13, "CLng Null", 94, _
    "x = Left(""abc"", Null)", 94, "x = Mid(""abc"", 2, Null)", 94, "x = InStr(Null, ""abc"", ""b"")", 94, _
    "x = DateAdd(""d"", Null, Date)", 94, "x = Round(1.5, Null)", 94, "x = Chr(Null)", 94, "x = CDate(Null)", 94, _
    "x = Left(""abc"", -1)", 5, "x = Asc("""")", 5, "x = Left(""abc"", ""x"")", 13, "x = UBound(1)", 13, _
    "x = Mid(""abc"", Null)", 94, "x = Right(""abc"", Null)", 94, "x = InStrRev(""abc"", ""b"", Null)", 94, _
    "x = Weekday(Date, Null)", 94, "x = MonthName(Null)", 94, "x = FormatNumber(Null)", 94, _
    "x = FormatCurrency(Null)", 94, "x = FormatPercent(1, Null)", 94, "x = FormatDateTime(Null)", 94, _
    "x = Mid(Null, 0)", 5, "x = Mid(Null, 1, -1)", 5, "x = Right(Null, -1)", 5, "x = InStrRev(Null, ""b"", 0)", 5, _
    "x = InStrRev(""abc"", ""b"", 1, 2)", 5, "x = Weekday(Null, 8)", 5, "x = MonthName(13)", 5, _
    "x = FormatNumber(1, -2)", 5, "x = FormatDateTime(Date, 5)", 5, _
    "x = Mid(Null, ""x"")", 13, "x = Weekday(""x"")", 13, "x = MonthName(""x"")", 13, "x = FormatNumber(""x"")", 13, _
    "x = FormatCurrency(""x"")", 13, "x = FormatDateTime(""x"")", 13)
For i = 0 To UBound(failures) Step 2
    Assert.Fails failures(i), failures(i + 1)
Next
Assert.IsTrue IsNull(Left(Null, 1)) And IsNull(InStr(1, "abc", Null)) And IsNull(DateAdd("d", 1, Null))
Assert.IsTrue IsNull(String(Null, "a")) And IsNull(DateDiff("d", Date, Null)) And IsNull(StrComp("a", Null))
Assert.IsTrue IsNull(Mid(Null, 1)) And IsNull(Right(Null, 1)) And IsNull(InStrRev(Null, "a")) And IsNull(Weekday(Null))

' A failed assignment leaves its target as it was.
Dim kept(0)
kept(0) = "old"
x = "old"
On Error Resume Next
x = Nothing
kept(0) = Nothing
kept(0) = 1 / 0
x = CInt("x")
On Error GoTo 0
Assert.Equal Array(x, kept(0)), Array("old", "old")
