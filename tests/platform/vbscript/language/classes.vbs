Option Explicit
Dim trace, a, b, i, p

Class Account
    Public Name, Rows, Limits(1)
    Private balance_, owner_

    Private Sub Class_Initialize
        Balance = 10
        Rows = Array(Array(0))
    End Sub
    Private Sub Class_Terminate
        trace = trace & "~" & Name
    End Sub

    Public Default Property Get Balance: Balance = balance_: End Property
    Private Property Let Balance(value): balance_ = value: End Property
    Property Get Owner: Set Owner = owner_: End Property
    Property Set Owner(value): Set owner_ = value: End Property
    Property Get Limit(i): Limit = Limits(i): End Property
    Property Let Limit(i, value): Limits(i) = 2 * value: End Property

    Function Deposit(amount)
        Balance = Balance + Checked(amount)
        amount = 0
        Set Deposit = Me
    End Function
    Private Function Checked(amount): Checked = Abs(amount): End Function
End Class

Function Named(name)
    Set Named = New Account
    Named.Name = name
End Function

Set a = Named("a")
i = 5
a.Deposit(1).Deposit i
Assert.Equal Array(TypeName(a), a.Balance, a + 1, i), Array("Account", 16, 17, 0)
b = a
Assert.Same b, 16

With a
    .Limit(0) = 4: .Limits(1) = 3: .Rows(0)(0) = 7
    Set .Owner = Named("owner")
    With .Owner
        Assert.Equal .Name, "owner"
    End With
    Assert.Equal Array(.Limit(0), .Limits(1), .Rows(0)(0)), Array(8, 3, 7)
End With

Assert.Fails "b = a.balance_", 438
Assert.Fails "a.Checked 1", 438
Assert.Fails "a.Balance = 1", 438
Assert.Fails "a.Deposit", 450
Assert.Fails "Set b = 1", 424
Assert.Fails "i.Name = 1", "Object required: 'i'"
Assert.Fails "Set b = New Unknown", 506

' One place in the code meets objects of different classes.
Class Other
    Public Limits(1), Filler, Name
End Class
Set b = New Other: b.Name = "b"
For Each i In Array(a, b, a): trace = trace & i.Name: Next
Assert.Equal trace, "aba"
For Each i In Array(a, b): i.Limits(1) = TypeName(i): Next
Assert.Equal a.Limits(1) & b.Limits(1), "AccountOther"
Assert.Fails "a.balance_(0) = 1", 438

' An object ends with its last reference.
trace = ""
Set b = a: Set a = Nothing
Assert.Equal trace, ""
b = Empty
Assert.Equal trace, "~a~owner"
Sub Leave: Dim local: Set local = Named("local"): Err.Raise 5: End Sub
trace = ""
Assert.Fails "Leave", 5
With Named("with"): trace = trace & ".": End With
Assert.Equal trace, "~local.~with"

' A long chain ends without exhausting the stack.
Set a = Nothing
For i = 1 To 20000
    Set b = New Other: Set b.Filler = a: Set a = b
Next
Set a = Nothing: Set b = Nothing

' A member may be named Global, as the RegExp's is.
Class Pattern
    Public Global
    Sub Widen: Global = True: End Sub
End Class
Set p = New Pattern
p.Widen
Assert.Equal p.Global, True
