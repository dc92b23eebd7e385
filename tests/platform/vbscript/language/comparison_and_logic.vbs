one = 1: oneText = "1": word = "abc"

' A literal decides how text and a number are compared; between variables the number is less.
Assert.IsTrue oneText = 1
Assert.IsTrue one = "1"
Assert.IsFalse one = oneText
Assert.IsTrue one < oneText
Assert.IsTrue oneText > one
Assert.IsTrue "10" < "9"
Assert.IsTrue "10" > 9
Assert.Fails "x = word = 1", 13

Assert.IsTrue "B" < "a"
Assert.IsTrue Empty = 0 And Empty = "" And Empty = False
Assert.IsTrue 1 <= 1 And 1 >= 1 And 1 <> 2
Assert.IsTrue CSng(0.1) = 0.1
Assert.IsTrue CCur(900000000000000) < CCur(900000000000000) + CCur(0.0001)
Assert.Same Null = Null, Null
Assert.IsTrue Nothing Is Nothing
Assert.IsFalse New RegExp Is New RegExp
Assert.Fails "x = one Is Nothing", 424

Assert.Same 12 And 10, 8
Assert.Same 12 Or CLng(10), CLng(14)
Assert.Same 12 Xor 10, 6
Assert.Same True And 6, 6
Assert.Same Not 0, -1
Assert.Same Not CByte(1), CByte(254)
Assert.IsTrue False Eqv False
Assert.IsFalse True Imp False
Assert.IsTrue Not 1 = 2
Assert.IsTrue True Or False And False

Assert.Same Null And False, False
Assert.Same Null And True, Null
Assert.Same Null Or True, True
Assert.Same False Or Null, Null
Assert.Same False Imp Null, True
Assert.Same True Imp Null, Null
Assert.Same Null Imp True, True
Assert.Same Null Xor True, Null

' Imp over its whole truth table: rows True, False, Null on the left, columns the same on the right.
Dim operands, implied, row, column
operands = Array(True, False, Null)
implied = Array(Array(True, False, Null), Array(True, True, True), Array(True, Null, Null))
For row = 0 To 2
    For column = 0 To 2
        Assert.Same operands(row) Imp operands(column), implied(row)(column)
    Next
Next
Assert.Same Not Null, Null

' True and False are no numbers written out: written text takes them as it takes a variable.
Assert.IsFalse "" = True
Assert.IsTrue "true" <> True
Assert.IsTrue "0" <> False

' The subject of Select Case counts as a variable, each case as it is written.
Function Matched(subject)
    Select Case subject
        Case "test": Matched = "text"
        Case 3: Matched = "number"
    End Select
End Function
Select Case 3
    Case "test": trace = "text"
    Case "3": trace = "three as text"
End Select
Assert.Equal Array(trace, Matched(3), Matched("3"), Matched("test")), Array("three as text", "number", "number", "text")

' A number meets a case of text that reads as a number as that number, whether the text is written or held.
Function CaseOf(subject, given)
    CaseOf = "else"
    Select Case subject
        Case given: CaseOf = "matched"
    End Select
End Function
Assert.Equal Array(CaseOf(3, "3.0"), CaseOf(3, " 3 "), CaseOf(2.5, "2.5"), CaseOf(3, "3x"), CaseOf(3, "three"), _
    CaseOf("3.0", 3)), Array("matched", "matched", "matched", "else", "else", "else")
Select Case 3
    Case "3.0": trace = "3.0 as written"
End Select
Assert.Equal trace, "3.0 as written"
