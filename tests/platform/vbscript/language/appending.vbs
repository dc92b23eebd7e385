' A text that is built by joining to itself grows in place, and ends as the plain join would end it.
Dim s, t, e, td

Class Cell
    Public Text
    Public Default Property Get Value: Value = "<" & Text & ">": End Property
    Sub Add(piece): Text = Text & piece: End Sub
End Class

Function Replaced: s = "new": Replaced = "!": End Function
Function Grown: s = s & "+": Grown = "!": End Function
Function Built: Built = "a": Built = Built & "b" & "c": End Function

s = "ab": t = s: s = s & "c"
Assert.Equal Array(t, s), Array("ab", "abc")
s = "a": s = s & Null & Empty & 1.5 & True & Null
Assert.Same s, "a1.5True"
s = "ab": s = s & s & s
Assert.Same s, "ababab"

' What the pieces do to the text meanwhile is lost: the join began with the text as it was.
s = "old": s = s & Replaced()
Assert.Same s, "old!"
s = "old": s = s & Grown() & Grown()
Assert.Same s, "old!!"

' A piece that fails leaves the text as it was.
s = "a"
On Error Resume Next
s = s & "b" & Array()
e = Err.Number
On Error GoTo 0
Assert.Equal Array(s, e), Array("a", 13)

Set td = New Cell
td.Text = "x": td.Add "y": td.Add 1
s = "": s = s & td & td.Text
Assert.Equal Array(td.Text, s, Built()), Array("xy1", "<xy1>xy1", "abc")
