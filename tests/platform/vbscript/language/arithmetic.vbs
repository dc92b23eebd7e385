' Precedence
Assert.Equal 2 + 3 * 4 ^ 2, 50
Assert.Equal 2 ^ 3 ^ 2, 64
Assert.Equal 2 ^ -1, 0.5
Assert.Equal -2 ^ 2, 4
Assert.Equal 20 \ 2 * 5, 2
Assert.Equal 20 Mod 7 \ 2, 2
Assert.Equal 10 - 4 - 3, 3
Assert.Equal 1 + 2 & 3 + 4, "37"

' Subtypes, which grow when a result needs it
Assert.Same CByte(1) + CByte(2), CByte(3)
Assert.Same CByte(200) + CByte(200), 400
Assert.Same 32767 + 1, 32768
Assert.Same 2147483647 + 1, 2147483648
Assert.Same CSng(1.5) * 2, CSng(3)
Assert.Same CSng(1.5) + CLng(1), 2.5
Assert.Same 6 / 3, 2.0
Assert.Same True + True, -2
Assert.Same -CInt(-32768), 32768
Assert.Same CCur(0.1) + 0.2, CCur(0.3)
Assert.Same CCur(1.5) * 2.0, 3.0
Assert.Same CCur(0.0005) * CCur(0.5), CCur(0.0002)
Assert.Same CCur(-0.0007) * CCur(0.5), CCur(-0.0004)
Assert.Equal CStr(CCur(900000000000000) + CCur(0.0001)), "900000000000000.0001"

' Numbers as text: 15 significant digits, 7 for a Single, and a signed exponent of two digits or more
Assert.Equal Array(CStr(1E20), CStr(-1E-6), CStr(123456789012345678), CStr(0.0001), CStr(1 / 3)), _
    Array("1E+20", "-1E-06", "1.23456789012346E+17", "0.0001", "0.333333333333333")
Assert.Equal 1E-300 & "|" & CSng(1 / 3) & "|" & CSng(123456789), "1E-300|0.3333333|1.234568E+08"

' \ and Mod round their operands first
Assert.Same 7 \ 2, 3
Assert.Same -7 \ 2, -3
Assert.Same -7 Mod 3, -1
Assert.Same 19 Mod 6.7, CLng(5)
Assert.Equal 2.5 \ 1, 2

' Text, Empty, Null and dates
Assert.Same "1" + "2", "12"
Assert.Same "1" + 2, 3.0
Assert.Same "3" * "4", 12.0
Assert.Same Empty + Empty, 0
Assert.Same Empty + "a", "a"
Assert.Same Null + 1, Null
Assert.Same -Null, Null
Assert.Same Null & "a" & Null & Empty & True & 1.5, "aTrue1.5"
Assert.Same Null & Null, Null
Assert.Same #2026-01-31# + 1, #2026-02-01#
Assert.Same #2026-03-01# - #2026-02-01#, 28.0

Assert.Fails "x = 1 / 0", 11
Assert.Fails "x = 0 / 0", 6
Assert.Fails "x = 1 Mod 0.4", 11
Assert.Fails "x = 1E308 * 10", 6
Assert.Fails "x = 3E9 \ 2", 6
Assert.Fails "x = CCur(900000000000000) * 2", 6
Assert.Fails "x = #9999-12-31# + 1", 6
Assert.Fails "x = (-8) ^ 0.5", 5
Assert.Fails "x = ""a"" + 1", 13
Assert.Fails "x = Array() & 1", 13
