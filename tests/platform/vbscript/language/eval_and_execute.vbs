x = 1
Assert.IsFalse Eval("x = 2")
Execute "x = 2: y = 3"
Assert.Equal x + y, 5

Function Inside(n)
    Dim x
    x = 10
    Execute "x = x + n: Dim fresh: fresh = 5: Execute ""unseen = fresh"""
    ExecuteGlobal "x = x + 100"
    Inside = Eval("x + unseen") + fresh
End Function
Assert.Equal Inside(1), 21
Assert.Equal x, 102
Assert.IsTrue IsEmpty(fresh) And IsEmpty(unseen)

Function Down(n)
    If n > 0 Then Down = n & Eval("Down(n - 1)")
End Function
Assert.Equal Down(3), "321"

ExecuteGlobal "Class Late: Private n: Function Bump: Execute ""n = n + 1"": Bump = n: End Function: End Class"
ExecuteGlobal "Function Twice(n): Twice = 2 * n: End Function"
Set o = New Late
o.Bump
Assert.Equal Twice(o.Bump), 4

Assert.Fails "Option Explicit: neverSeen = 1", 500
Assert.Fails "Option Explicit: neverSeen 1", "Variable is undefined: 'neverSeen'"
Assert.Fails "x = Eval(""1 +"")", 1023

Assert.Equal ScriptEngine & " " & ScriptEngineMajorVersion & "." & ScriptEngineMinorVersion, "VBScript 5.8"
Assert.IsTrue ScriptEngineBuildVersion > 0
