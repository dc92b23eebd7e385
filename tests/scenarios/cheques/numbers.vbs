Db.Run "UPDATE MCEKNO SET SIRA_NO = 'C998', ALB_NO = 'B0009'"
NewSlip csMCEK
Take "M001", 1, 1
Take "M001", 2, 1
Take "M001", 3, 1
slip.CariMuhKayitYapilsin = False
Save ektCekSenAlma
Assert.Equal Db.Rows("SELECT SC_NO, SC_ALB_NO FROM MCEK WHERE GIRIS_BORDRO IS NULL ORDER BY TUTAR"), _
             "C998|B0009; C999|B0009; C1000|B0009"
Assert.Equal Db.Row("SELECT SIRA_NO, ALB_NO FROM MCEKNO"), "C1001|B0010"
Assert.Equal Movements("*") & Ledger(), ""

Sub TakeNumbered(number, slipNumber, giver, amount)
    Take giver, amount, 1
    slip.OtoNumaraGetir = False
    paper.SC_NO = number
    paper.SC_ALB_NO = slipNumber
End Sub

' The client's own numbers: every slip among them is posted.
NewSlip csMCEK
TakeNumbered "", "X1", "M001", 10
Refused "Save ektCekSenAlma", NotSaved, "Cek/Senet numarası boş olamaz"
paper.SC_NO = "O'1"
TakeNumbered "P2", "X2", "M001", 20
Save ektCekSenAlma
Assert.Equal Movements("BELGE_NO, ALACAK"), "X1|10; X2|20"
Refused "Save ektCekSenAlma", NotSaved, "Evrak kaydedilirken bir hata oluştu"

' A paper that is added to a slip replaces its postings.
NewSlip csMCEK
TakeNumbered "A3", "X1", "M002", 5
Refused "Save ektCekSenAlma", NotSaved, "başka bir cariye"
paper.SC_VERENK = "M001"
Save ektCekSenAlma
Assert.Equal Movements("BELGE_NO, ALACAK"), "X2|20; X1|15"
Assert.Equal Ledger(), "101-01-001|35; 120-01-001|-35"
Assert.Equal Db.Row("SELECT SIRA_NO, ALB_NO FROM MCEKNO"), "C1001|B0010"

DeleteSlip csMCEK, Receiving, "X1"
Assert.Equal Movements("BELGE_NO") & " " & Ledger(), "X2 101-01-001|20; 120-01-001|-20"
