' A cash sale is paid in cash and by two cards, renumbered, and deleted.

' A cashier who gives nothing, or not the whole amount, saves nothing.
Refused "NewSale(""A00000000000001"").kayitYeni", 700, "Kapalı fatura için tahsilat girilmemiş."
Db.Collect "NAKİT", 1000
Refused "NewSale(""A00000000000001"").kayitYeni", 700, "Tahsilatların toplamı fatura tutarını tutmuyor."
Assert.Equal Books(), " /  /  /  / "

Db.Collect "", 200
Db.Collect "K1", 600, 3, "4111111111123456"
Db.Collect "K2", 400, 1, "5400123456789012"
NewSale("A00000000000001").kayitYeni
Assert.Equal Books(), _
    "100-01-001|200; 102-01-001|600; 102-01-002|400; 120-01-001|0; 360-01-001|-26; 391-01-001|-200; " & _
    "600-01-001|-1000; 770-01-001|26 / NAKİT|0|200|0|0|posted; K1|3|600|1|1|posted; K2|1|400|2|2|posted / " & _
    "M001|1200|0; M001|0|200; M001|0|600; M001|0|400 / G|200|E / " & _
    "BNK01|4|B|200|7; BNK01|6|A|4|7; BNK01|6|A|6|7; BNK01|4|B|200|8; BNK01|6|A|4|8; BNK01|4|B|200|9; BNK01|6|A|4|9; " & _
    "BNK02|4|B|400|6; BNK02|6|A|8|6"
' Of a card, the postings show four digits, and TAHSILAT keeps it coded.
Assert.Equal Db.Row("SELECT ACIKLAMA FROM TBLBNKHESTRA WHERE HARTURU = 4 AND TUTAR = 200 AND MONTH(VADETARIH) = 7"), _
             "Çınar Gıda Ltd. Şti FT.:A00000000000001 K1 3  2345"
Assert.Equal InStr(Db.Rows("SELECT KARTNO FROM TAHSILAT"), "4111"), 0
Db.CheckBooks

' Saved again under another number, the invoice keeps its debit and takes its collections along.
Sale("A00000000000001").NumaraDegistir "A00000000000002", "", False
Assert.Equal Books(), _
    "100-01-001|200; 102-01-001|600; 102-01-002|400; 120-01-001|0; 360-01-001|-26; 391-01-001|-200; " & _
    "600-01-001|-1000; 770-01-001|26 / NAKİT|0|200|0|0|posted; K1|3|600|1|1|posted; K2|1|400|2|2|posted / " & _
    "M001|1200|0; M001|0|200; M001|0|600; M001|0|400 / G|200|H; C|200|H; G|200|E / " & _
    "BNK01|4|B|200|7; BNK01|6|A|4|7; BNK01|6|A|6|7; BNK01|4|B|200|8; BNK01|6|A|4|8; BNK01|4|B|200|9; BNK01|6|A|4|9; " & _
    "BNK02|4|B|400|6; BNK02|6|A|8|6"
Assert.Equal Db.Rows("SELECT DISTINCT ENTEGREFKEY FROM TAHSILAT"), Db.Rows("SELECT ENT_REF_KEY FROM TBLCAHAR WHERE BORC > 0")
Db.CheckBooks

' Deleted, it leaves only cash rows that cancel out.
Sale("A00000000000002").kayitSil
Assert.Equal Books(), " /  /  / G|200|H; C|200|H; G|200|H; C|200|H / "
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLFATUIRS"), "0"
