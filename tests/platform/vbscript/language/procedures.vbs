Sub Bump(n): n = n + 1: End Sub
Sub BumpCopy(ByVal n): n = n + 1: End Sub
Sub BumpTwice(n): Bump n: Bump n: End Sub

x = 0
Bump x: Call Bump(x): BumpTwice x
Assert.Equal x, 4
Bump (x): BumpCopy x: Bump x + 0
Assert.Equal x, 4
list = Array(1, 2)
Bump list(1)
Assert.Equal list, Array(1, 3)
Const Fixed = 1
Bump Fixed
Assert.Equal Fixed, 1

Function SeesAtOnce(n): n = 9: SeesAtOnce = x: End Function
Assert.Equal SeesAtOnce(x), 9

Function Factorial(n)
    Factorial = 1
    If n < 2 Then Exit Function
    Factorial = Factorial * n * Factorial(n - 1)
End Function
Assert.Equal Factorial(10), 3628800

Function Sum(n)
    If n > 0 Then Sum = n + Sum(n - 1)
End Function
Assert.Equal Sum(500), 125250

Sub Scopes
    Dim x
    x = "local": implicit = implicit & "once"
    Assert.Equal implicit, "once"
    list = "global"
End Sub
Scopes: Scopes()
Assert.Equal x & list & implicit, "9global"

Function Hex(n): Hex = "mine": End Function
Assert.Equal Hex(1), "mine"

Set reference = GetRef("Bump")
reference x
Assert.Equal x, 10

Assert.Fails "Bump", 450
Assert.Fails "x = Len(1, 2)", 450
Assert.Fails "x = Left(, 2)", 449
Assert.Fails "Unknown 1", "Type mismatch: 'Unknown'"
Assert.Fails "Bump = 1", 501
