Assert.Equal Array(CInt(0.5), CInt(1.5), CLng("2.5"), CInt(True), CBool("false"), CBool(2)), Array(0, 2, 2, -1, False, True)
Assert.Equal CStr(0.1 + 0.2) & CStr(True) & CStr(Empty), "0.3True"
Assert.Fails "x = CInt(32768)", 6
Assert.Fails "x = CByte(-1)", 6
Assert.Fails "x = CDbl("""")", 13
Assert.Fails "x = CStr(Null)", 94
Assert.Equal Array(Hex(255), Hex(-1), Hex(CLng(-1)), Oct(8)), Array("FF", "FFFF", "FFFFFFFF", "10")

Assert.Equal Array(VarType(Null), VarType(""), VarType(Array()), VarType(New RegExp)), Array(1, 8, 8204, 9)
Assert.Equal TypeName(Nothing) & TypeName(Array()) & TypeName(CCur(1)), "NothingVariant()Currency"
Assert.IsTrue IsNumeric(" 1.5 ") And IsNumeric(Empty) And IsObject(Nothing) And IsArray(Array()) And IsNull(Null)
Assert.IsFalse IsNumeric("1x") Or IsNumeric("") Or IsNumeric(Null) Or IsNumeric(Date) Or IsEmpty(Nothing)

Assert.Equal Array(Int(-8.4), Fix(-8.4), Int(8.9), Abs(-3), Sgn(-0.1), Abs(Null)), Array(-9, -8, 8, 3, -1, Null)
Assert.Equal Array(Round(2.5), Round(3.5), Round(-2.5), Round(3.14159, 2), Round(1.5, 400)), Array(2, 4, -2, 3.14, 1.5)
Assert.Same Round(CCur(2.675), 2), CCur(2.68)
Assert.Same Round(CCur(-2.665), 2), CCur(-2.66)
Assert.Same Int(CCur(-0.0001)), CCur(-1)
Assert.Same Int(#2026-03-14 18:00#), #2026-03-14#
Assert.Near 4 * Atn(1), 3.14159265
Assert.Near Log(Exp(2)) + Sqr(9) + Sin(0) + Cos(0) + Tan(0), 6
Assert.Fails "x = Sqr(-1)", "Invalid procedure call or argument: 'Sqr'"
Assert.Fails "x = Log(0)", 5
Assert.Fails "x = Exp(1000)", 6

first = Rnd(-1)
Assert.Equal Rnd(0), first
Assert.IsTrue Rnd <> first And Rnd < 1
Assert.Equal Rnd(-1), first
Randomize 5
Assert.IsTrue Rnd(0) <> first
Assert.Equal RGB(255, 0, 999), vbMagenta

' The home's locale is Turkish.
Assert.Equal FormatNumber(1234567.005), "1.234.567,01"
Assert.Equal FormatNumber(-1234.5, 0, , vbTrue, vbFalse), "(1235)"
Assert.Equal FormatNumber(-0.5, 1, vbFalse) & " " & FormatNumber(-0.001), "-,5 0,00"
Assert.Equal FormatPercent(2 / 32) & " " & FormatCurrency(-1000), "%6,25 -1.000,00 TL"

Assert.Same Round(True), True
Assert.Equal Array(CBool("#TRUE#"), CBool(" #false# "), CBool("True")), Array(True, False, True)
