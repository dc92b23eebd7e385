Const Word = "Çiğdem"
Assert.Equal Array(Len(Word), Len(12.5), Len(Null), Len(Empty)), Array(6, 4, Null, 0)
Assert.Equal Array(Left(Word, 3), Right(Word, 4), Left(Word, 99), Right(Word, 0)), Array("Çiğ", "ğdem", Word, "")
Assert.Equal Array(Mid(Word, 3, 2), Mid(Word, 5), Mid(Word, 9), Mid(Word, 2, 2147483647)), Array("ğd", "em", "", "iğdem")
Assert.Equal UCase(Word) & LCase(Word) & StrReverse(Word), "ÇİĞDEMçiğdemmedğiÇ"
' Casing is Turkish: i with İ, and ı with I.
Assert.Equal UCase("istanbul ılık") & LCase(" IŞIK İZMİR"), "İSTANBUL ILIK ışık izmir"
Assert.Equal Trim(" a" & vbTab & " ") & LTrim(" b ") & RTrim(" c ") & Trim("  "), "a" & vbTab & "b  c"
Assert.Equal Space(2) & String(2, "şa") & String(2, 65), "  şşAA"
Assert.Equal Array(Asc("A"), Asc("ş"), AscW("ş"), Chr(254), ChrW(351)), Array(65, 254, 351, "ş", "ş")

Assert.Equal Array(InStr(Word, "d"), InStr(Word, "ç"), InStr(1, Word, "ç", vbTextCompare)), Array(4, 0, 1)
Assert.Equal Array(InStr(3, "abab", "a"), InStr(2, "ab", ""), InStr("", ""), InStr(Null, "a")), Array(3, 2, 0, Null)
Assert.Equal Array(InStrRev("abab", "ab"), InStrRev("abab", "ab", 3), InStrRev("ab", "a", 5)), Array(3, 1, 0)
Assert.Equal Array(StrComp("a", "B"), StrComp("a", "B", 1), StrComp("Ş", "ş", 1)), Array(1, -1, 0)
' Text compare pairs the letters as Turkish does: i with İ, and ı with I.
Assert.Equal Array(StrComp("istanbul", "İSTANBUL", vbTextCompare), StrComp("ırmak", "IRMAK", 1), _
    StrComp("i", "I", 1) <> 0), Array(0, 0, True)
Assert.Equal Array(InStr(1, "KIRIK", "ı", 1), InStr(1, "Kiraz", "İ", 1), InStrRev("İzmir", "i", -1, 1), _
    InStr(1, "Isparta", "i", 1)), Array(2, 2, 4, 0)
Assert.Equal Replace("Iğdır", "ı", "i", 1, -1, vbTextCompare) & Join(Split("aIbıc", "ı", -1, 1), "-"), "iğdira-b-c"
Assert.Equal Filter(Array("İZMİR", "IĞDIR"), "i", True, vbTextCompare), Array("İZMİR")

Assert.Equal Replace("XXpXXPXXp", "p", "Y"), "XXYXXPXXY"
Assert.Equal Replace("XXpXXPXXp", "p", "Y", 3, -1, vbTextCompare), "YXXYXXY"
Assert.Equal Replace("aaa", "a", "b", 1, 2) & Replace("aaa", "a", "b", 1, 0) & Replace("a", "", "b"), "bbaaaaa"
Assert.Equal Split("a,,b,", ","), Array("a", "", "b", "")
Assert.Equal Split("a b c", , 2), Array("a", "b c")
Assert.Equal Split("1x2X3", "x", -1, vbTextCompare), Array("1", "2", "3")
Assert.Equal UBound(Split("")), -1

' Escape keeps letters, digits and @*_+-./, writes the rest of Latin-1 as %XX, and each other UTF-16 unit as %uXXXX.
escapes = Array("az_AZ-09.@*+/", "az_AZ-09.@*+/", "a b&c=~", "a%20b%26c%3D%7E", vbLf & "çÿ", "%0A%E7%FF", _
    "ğı€", "%u011F%u0131%u20AC", "😀", "%uD83D%uDE00", "", "")
For i = 0 To UBound(escapes) Step 2
    Assert.Equal Array(Escape(escapes(i)), Unescape(escapes(i + 1))), Array(escapes(i + 1), escapes(i))
Next
Assert.Equal Unescape("%e7%u011f%4%zz%u12%U0041%"), "çğ%4%zz%u12%U0041%"

For Each wrong In Array("Left(Word, -1)", "Mid(Word, 0)", "Asc("""")", "Chr(256)", "InStr(0, Word, Word)", "Space(-1)")
    Assert.Fails "x = " & wrong, 5
Next
Assert.Fails "x = Replace(Null, 1, 2)", 94
Assert.Fails "x = Space(2000000000)", 14
