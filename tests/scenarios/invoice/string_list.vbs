Set list = CreateObject("TalvorenX.KavStrList")
list.Text = "a" & vbCrLf & "b" & vbLf
Assert.Equal list.Add("c"), 2
list.Strings(1) = "B"
list.Strings(-1) = "nowhere"
Assert.Equal list.Text, "a" & vbCrLf & "B" & vbCrLf & "c"
Assert.Equal list.Strings(-1), ""
Assert.Fails "x = list.Strings(3)", "index"
