Set re = New RegExp
re.Pattern = "([a-zç]+)(-)?(\d+)"
Assert.IsTrue re.Test("x1")
Assert.IsFalse re.Test("X1")
Assert.Equal re.Execute("a1 b2").Count, 1

re.Global = True: re.IgnoreCase = True
For Each match In re.Execute("ğ Çay-12 su3")
    trace = trace & match & "@" & match.FirstIndex & "+" & match.Length & " "
Next
Assert.Equal trace, "Çay-12@2+6 su3@9+3 "
Set groups = re.Execute("su3")(0).SubMatches
Assert.Equal Array(groups.Count, groups(0), groups(1)), Array(3, "su", Empty)
Assert.Equal re.Replace("<a-1 b2>", "$3$2$1[$&]$$$9$10"), "<1-a[a-1]$$9a0 2b[b2]$$9b0>"

Set re = CreateObject("VBScript.RegExp")
re.Global = True
re.Pattern = "x*"
Assert.Equal re.Replace("çxğ", "-"), "-ç--ğ-"
re.Pattern = "^\u0061$"
Assert.IsFalse re.Test("a" & vbLf)
re.Multiline = True
Assert.Equal re.Execute("a" & vbLf & "a").Count, 2

re.Pattern = "("
Assert.Fails "re.Test 1", 5017
