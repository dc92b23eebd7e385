Rem Literals
Assert.Equal TypeName(32767) & TypeName(32768) & TypeName(2147483648), "IntegerLongDouble"
Assert.Equal Array(1.5E3, .5, 1., 2e-1), Array(1500, 0.5, 1, 0.2)
Assert.Equal Array(&HFF, &hFFFF, &H8000, &HFFFF&, &H10000, &HFFFFFFFF, &O17, &O177777), Array(255, -1, -32768, 65535, 65536, -1, 15, -1)
' Up to 16 bits make an Integer and more a Long, both signed; an ampersand behind them makes a Long.
Assert.Equal TypeName(&h10&) & TypeName(&hFFFF) & TypeName(&hFFFFFFFF&) & TypeName(&O177777), "LongIntegerLongInteger"
Assert.Same 1E-400, 0.0
Assert.Same -1E-330, 0.0
Assert.Equal Len("a""'b"), 4 ' a comment with "quotes"
Assert.Same #1/2/2026#, DateSerial(2026, 1, 2)
Assert.Same #13/2/26#, DateSerial(2026, 2, 13)
Assert.Same #Feb 3, 1999 1:05 PM#, DateSerial(1999, 2, 3) + TimeSerial(13, 5, 0)
Assert.Same #12:30:15 AM#, TimeSerial(0, 30, 15)

[odd name] = 1 + _
    2
remainder = 4: step = 5: error = 6: property = 7
Assert.Equal [ODD name] & Remainder & Step & Error & Property, "34567"

' Without a debugger, Stop goes straight on.
passed = 0: Stop: passed = passed + 1
If passed Then Stop Else passed = 0
Assert.Equal passed, 1

Assert.Equal Later, -1.5
Const Later = -1.5, Greeting = "hi"
Assert.Fails "Later = 1", 501

' Parentheses may enclose the callee alone.
Function Twice(n): Twice = 2 * n: End Function
Sub Note(text): said = said & text: End Sub
said = ""
quadruple = (Twice)(2) * 2
Call (Note)(" noted")
Assert.Equal quadruple & said, "8 noted"

' The parentheses of a call statement belong to its first argument.
Assert.Equal (1 + 2) * 3, 9
Assert.Equal (1), (1)
Call Assert.Equal(1, 1)

mistakes = Array( _
    "Assert.Equal(1, 1)", 1044, "Exit Sub", 1039, "Exit For", 1039, "Dim If", 1010, "Dim a(n)", 1026, _
    "Const c = 1 + 1", 1045, "If x", 1017, "For i = 1", 1013, "For i = 1 To 2", 1020, "Do", 1019, "While x", 1018, _
    "Next", 1024, "x = #2/30/2026#", 1002, "x = 1E999", 1031, "Sub A: Sub B: End Sub: End Sub", 1002, _
    "Sub A: End Function", 1016, "Property Get P: End Property", 1048, "Dim Stop", 1010, _
    "Class K: Dim a: Sub a: End Sub: End Class", 1041, "Class K: Property Let P: End Property: End Class", 1054)
For i = 0 To UBound(mistakes) Step 2
    Assert.Fails mistakes(i), mistakes(i + 1)
Next

Assert.Equal Array(vbDatabaseCompare, vbMsgBoxHelpButton, vbMsgBoxSetForeground, vbMsgBoxRight, vbMsgBoxRtlReading), _
    Array(2, 16384, 65536, 524288, 1048576)
