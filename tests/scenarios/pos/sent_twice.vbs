' A register online sends its whole day again with each transfer. What an earlier transfer posted is left out, and a
' later receipt's sale adds to the movement of the day's same item and price.
SetUpShop
SetUpRegister ptIBMGenius, "ONLINEAKTARIM = 'E'"

' Columns as the IBM Genius layout places them: a receipt of register 3 at the time, a sale of A1 at 10, a payment
' of type 01.
Function Receipt(time, total)
    Receipt = "01      3" & "14/03/2026" & Space(16) & time & "00000000" & "000012" & "00000007" & "00" & Space(28) & _
              Right(Space(15) & total, 15) & Space(60) & Right(Space(15) & "0", 15) & Right(Space(15) & "0", 15)
End Function
Function Sale(quantity)
    Sale = "02      1A1" & Space(22) & "0" & Space(8) & " 18" & Right(Space(15) & quantity, 15) & "0" & _
           Right(Space(15) & "10", 15) & Right(Space(15) & quantity * 10, 15) & Right(Space(15) & "0", 15) & _
           Right(Space(15) & "0", 15)
End Function
Function Paid(amount)
    Paid = "03       0101" & Right(Space(15) & amount, 15)
End Function
Dim morning
morning = "00 GNDSALES.GDF" & vbLf & Receipt("1015", 20) & vbLf & Sale(2) & vbLf & Paid(20) & vbLf

Sub Send(day)
    Db.WriteFile "pos/000001/SATIS.DAT", day
    Dim pos
    Set pos = k.yeniPos(Login(), ptIBMGenius)
    pos.PosIsle True
End Sub

Send morning
Assert.Equal StockRows(), "C|K|POS FİŞ SATIŞ|A1|1|2|10|0|8.4746|18|2026-03-14"
Assert.Equal CashRows(), "00|G|20"

' The same day again: its receipt was posted, so the file has nothing new, and nothing is posted twice.
Send morning
Assert.Equal StockRows(), "C|K|POS FİŞ SATIŞ|A1|1|2|10|0|8.4746|18|2026-03-14"
Assert.Equal CashRows(), "00|G|20"
Assert.Equal Db.ReadFile("pos/000001/SATIS.DAT"), ""

' The day with a later receipt: only that one is posted, its A1 added to the morning's movement.
Send morning & Receipt("1130", 10) & vbLf & Sale(1) & vbLf & Paid(10) & vbLf
Assert.Equal StockRows(), "C|K|POS FİŞ SATIŞ|A1|1|3|10|0|8.4746|18|2026-03-14"
Assert.Equal CashRows(), "00|G|10; 00|G|20"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLPOSAKTARILANLAR WHERE AKTARILDI = 1"), "2"
' Sales of 30 net of 18 % VAT are 25.42 and 4.58; the cash 30.
Assert.Equal Ledger(), "100-01-001|30; 391-01-001|-4.58; 600-01-001|-25.42"
AssertDayWhole "A1|3"
