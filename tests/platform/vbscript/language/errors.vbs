Sub Fail
    Err.Raise vbObjectError + 7, "Ledger", "Out of balance"
    trace = "not reached"
End Sub

Sub Resumes
    On Error Resume Next
    x = 1: x = 1 / 0
    Assert.Equal Array(x, Err.Number, Err + 0, Err.Description), Array(1, 11, 11, "Division by zero")
    x = 2
    Assert.Equal Err.Number, 11
    Err.Clear
    Assert.Equal Err.Number & Err.Description, "0"

    Fail
    Assert.Equal Array(Err.Number, Err.Source, Err.Description), Array(vbObjectError + 7, "Ledger", "Out of balance")
    Err.Clear
    Err.Raise 6
    Assert.Equal Err.Description, "Overflow"
    Err.Raise 999, , "Mine"
    Err.Raise Err.Number
    Assert.Equal Err.Description, "Mine"

    For i = -1 To 1: trace = trace & 1 / i: Next
    If 1 / 0 Then trace = trace & " then" Else trace = trace & " else"
    Do: Loop While 1 / 0
    Assert.Equal trace, "-11 then"

    On Error GoTo 0
    Assert.Equal Err.Number, 0
    Err.Raise 1234
End Sub
Dim trace
Assert.Fails "Resumes", 1234

' The handler ends with its procedure; Err does not.
Sub Swallows: On Error Resume Next: x = CInt("x"): End Sub
Assert.Fails "Swallows: x = 1 / 0", 11
Swallows
Assert.Equal Err.Number, 13

Class Tidy
    Sub Class_Terminate: On Error Resume Next: End Sub
End Class
Set t = New Tidy: Set t = Nothing
Assert.Equal Err.Number, 13

Assert.Fails "Err.Raise 0", 5
Assert.Fails "MsgBox 1", "MsgBox cannot open its window: no window library is loaded"
Assert.Fails "x = InputBox(""Amount"")", "InputBox cannot open its window: no window library is loaded"
Assert.Fails "CreateObject ""No.Such""", 429
