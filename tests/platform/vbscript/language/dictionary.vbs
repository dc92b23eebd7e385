Set d = CreateObject("Scripting.Dictionary")
d.Add "b", 2
d.Add "a", 1
d("c") = 3
Set d.Item("self") = d
Assert.Equal Array(d.Count, d("a"), d.Item("b"), d.Exists("c"), d.Exists("A")), Array(4, 1, 2, True, False)
Assert.Same d("self"), d
Assert.Fails "d.Add ""a"", 9", 457

' Reading a key that is missing adds it; numbers are keys by value, text is not a number.
Assert.IsTrue IsEmpty(d("missing"))
Assert.IsTrue d.Exists("missing")
d.Add 1, "one"
Assert.Equal Array(d(1.0), d(CLng(1)), d.Exists("1")), Array("one", "one", False)

d.Key("b") = "bee"
d.Remove "missing"
d.Remove "self"
Assert.Equal d.Keys, Array("bee", "a", "c", 1)
Assert.Equal d.Items, Array(2, 1, 3, "one")
For Each key In d
    joined = joined & key & "=" & d(key) & " "
Next
Assert.Equal joined, "bee=2 a=1 c=3 1=one "
Assert.Fails "d.Remove ""gone""", 32811
Assert.Fails "d.Key(""gone"") = ""x""", 32811
Assert.Fails "d.Key(""a"") = ""c""", 457
Assert.Fails "d.CompareMode = vbTextCompare", 5

d.RemoveAll
Assert.Equal Array(d.Count, UBound(d.Keys)), Array(0, -1)
d.CompareMode = vbTextCompare
d.Add "Ölçü", 1
Assert.Equal Array(d.CompareMode, d.Exists("ölçü"), d.Exists("OLCU")), Array(1, True, False)
d.Add "İzmir", 2
Assert.Equal Array(d.Exists("izmir"), d.Exists("İZMİR"), d.Exists("IZMIR")), Array(True, True, False)
Assert.Fails "d.Add ""ÖLÇÜ"", 2", 457
