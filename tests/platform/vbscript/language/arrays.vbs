Option Explicit
Dim grid(1, 2), list(), copy, rows, item, trace

grid(0, 1) = "a": grid(1, 0) = "b"
Assert.Equal Array(LBound(grid), UBound(grid), UBound(grid, 2)), Array(0, 1, 2)
For Each item In grid: trace = trace & item & ".": Next
Assert.Equal trace, ".b.a...."
Assert.Fails "item = grid(2, 0)", 9
Assert.Fails "item = grid(0)", 9
Assert.Fails "item = UBound(grid, 3)", 9
Assert.Fails "ReDim grid(5)", 10
Erase grid
Assert.IsTrue IsEmpty(grid(0, 1))

Assert.Fails "item = UBound(list)", 9
ReDim Preserve list(0): list(0) = 1
ReDim Preserve list(2)
Assert.Equal list, Array(1, Empty, Empty)
ReDim list(1, 1): list(1, 1) = 5
ReDim Preserve list(1, 3)
Assert.Equal list(1, 1), 5
Assert.Fails "ReDim Preserve list(2, 3)", 9
Assert.Equal list(1, 1), 5
Assert.Fails "ReDim list(-2)", 9
Assert.Fails "ReDim list(100000, 100000)", 7
Erase list
Assert.Fails "item = list(0)", 9
ReDim undeclared(-1)
Assert.Equal UBound(undeclared), -1

' Arrays are values.
rows = Array(Array(1, 2), Array(3, 4))
copy = rows
rows(1)(0) = 30
rows(0) = rows
Assert.Equal copy, Array(Array(1, 2), Array(3, 4))
Assert.Equal rows(0)(1)(0), 30

Sub Append(items, value)
    ReDim Preserve items(UBound(items) + 1)
    items(UBound(items)) = value
End Sub
copy = Array()
Append copy, "x": Append copy, "y"
Assert.Equal Join(copy) & Join(copy, ""), "x yxy"
Assert.Equal Filter(Array("Ali", "Veli", "Ayşe"), "li"), Array("Ali", "Veli")
Assert.Equal Filter(Array("Ali", "Veli", "Ayşe"), "a", False, vbTextCompare), Array("Veli")
Assert.Fails "item = UBound(5)", 13
