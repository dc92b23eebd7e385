Option Explicit
Dim i, j, trace

Function Grade(n)
    If n > 2 Then
        Grade = "high"
    ElseIf n > 1 Then Grade = "middle"
    Else
        Grade = "low"
    End If
End Function
Assert.Equal Grade(3) & Grade(2) & Grade(1) & Grade(Null), "highmiddlelowlow"

If False Then trace = "a": trace = "b" Else trace = "c": trace = trace & "d"
Assert.Equal trace, "cd"
If True Then If False Then trace = "inner" Else trace = "else"
Assert.Equal trace, "else"

Function Kind(value)
    Select Case value
        Case 1, 2: Kind = "small"
        Case 2, 3
            Kind = "three"
        Case Else: Kind = "other"
    End Select
End Function
Assert.Equal Kind(2) & Kind("3") & Kind(9) & Kind(Null), "smallthreeotherother"

trace = "": j = 3
For i = 1 To j: j = 0: trace = trace & i: Next
For i = 1 To 0 Step -0.5: trace = trace & " " & i: Next
For i = 5 To 4: trace = "never": Next
Assert.Equal trace, "123 1 0.5 0"
For i = 32766 To 32767: Next
Assert.Equal i, 32768

trace = ""
For Each i In Array("a", "b", "c")
    For j = 1 To 9
        If j = 3 Then Exit For
        trace = trace & i & j
    Next
    If i = "b" Then Exit For
Next
Assert.Equal trace & i, "a1a2b1b2b"

i = 0
Do While i < 3: i = i + 1: Loop
Do Until i = 5: i = i + 1: Loop
Do: i = i + 10: Loop While False
Do: i = i + 10: Loop Until i > 30
While i < 40: i = i + 1: Wend
Assert.Equal i, 40
Do
    While True
        For j = 1 To 2: Exit Do: Next
    Wend
    Assert.Fail "Exit Do stopped at an inner loop"
Loop

Assert.Fails "For Each i In 5: Next", 451
Assert.Fails "For i = 1 To Null: Next", 94
Assert.Fails "If ""maybe"" Then i = 1", 13
Assert.Fails ".Name = 1", 505
