Option Explicit
Dim basket, item, lowest, highest, sums, trace

Set basket = CreateObject("Sample.Basket")
Assert.Equal TypeName(basket), "Basket"

' Properties take the member's type.
With basket
    .code = "ÇİĞDEMLİ": .Days = "30": .Paid = 1: .Date = #2026-03-14#: .Delivery = dlFreight
    Assert.Equal Array(.Code, .Days, .Paid, .Date, .Delivery), Array("ÇİĞDE", 30, True, #2026-03-14#, 2)
    .Tag("sizes") = Array(1, 2)
    Assert.Equal .Tag("sizes")(1), 2
End With

' The library's constants give way to the script's own.
Const dlCourier = "mine"
Assert.Equal dlCourier, "mine"
Assert.Fails "dlCollect = 5", 501

' Methods, default members and collections
basket.Add "Tea", 2.5, 4
Set item = basket.Add("Sugar", 1)
item.Price = 3
basket(0).Price = 2
For Each item In basket: trace = trace & item & item.Quantity: Next
Assert.Equal trace & " " & basket.Total, "Tea4Sugar1 11"

' Out parameters
basket.PriceRange lowest, highest
Assert.Equal Array(lowest, highest), Array(2, 3)
Assert.Equal basket.PriceRange(lowest), 3
sums = Array(0, 100)
basket.AddTotalTo sums(1)
basket.AddTotalTo (sums(0))
Assert.Equal sums, Array(0, 111)
basket.Add "Salt", 1, , item
Assert.Equal item.Name, "Salt"

' The script's objects serve the library's.
Class Customer
    Public Name, Favourite
    Sub Adding(what, cancel): Err.Raise 4711, , Name & " wants no " & what: End Sub
End Class
Set basket.Customer = New Customer
basket.Customer.Name = "Ayşe"
Set basket.Customer.Favourite = basket
Assert.Equal basket.Greeting, "Dear Ayşe"

' Events
Sub Basket_Adding(name, cancel)
    cancel = name = "Coffee"
End Sub
WScript.ConnectObject basket, "Basket_"
Assert.IsTrue basket.Add("Coffee", 9) Is Nothing
Assert.IsFalse basket.Add("Milk", 1) Is Nothing
Assert.Equal WScript.CreateObject("Sample.Basket", "Basket_").Add("Coffee", 9), Nothing
WScript.DisconnectObject basket
WScript.ConnectObject basket, basket.Customer
Assert.Fails "basket.Add ""Jam"", 1", 4711
Assert.Equal basket.Count, 4

' Errors
Assert.Fails "basket.Add ""Debt"", -1", "Fiyat sıfırdan küçük olamaz"
Assert.Fails "basket.Colour = 1", "'Colour'"
Assert.Fails "basket.Days = ""soon""", 13
Assert.Fails "basket.Delivery = 3", "Range check error"
Assert.Fails "basket.Total = 1", 450
Assert.Fails "basket.Add", 450
