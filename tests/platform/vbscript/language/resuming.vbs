' An error in the head of a loop or a Select Case resumes behind the whole block; one in a case's value, in its case.
Option Explicit
Dim trace, i, item, missing
On Error Resume Next

For i = 1 To 1 / 0
    trace = trace & "for once"
Next
trace = trace & "behind"
Assert.Equal Array(trace, Err.Number), Array("behind", 11)

Err.Clear: trace = ""
For Each item In missing.Items
    trace = trace & "each once"
    Exit For
Next
trace = trace & "behind"
Assert.Equal Array(trace, Err.Number), Array("behind", 424)

Err.Clear: trace = ""
Select Case 1 / 0
    Case 1: trace = "first"
    Case Else: trace = "else"
End Select
trace = trace & "behind"
Assert.Equal Array(trace, Err.Number), Array("behind", 11)

Err.Clear: trace = ""
Select Case 2
    Case 1: trace = "one"
    Case CInt("two"): trace = "failed case"
    Case 2: trace = "two"
End Select
Assert.Equal Array(trace, Err.Number), Array("failed case", 13)

Err.Clear: trace = ""
With missing
    trace = "with " & Err.Number
    Err.Clear
    .Name = "x"
    trace = trace & " " & Err.Number
End With
Assert.Equal trace, "with 424 424"

On Error GoTo 0
Assert.Fails "For Each item In missing.Items: Next", 424
Assert.Fails "Select Case 1 / 0: End Select", 11
