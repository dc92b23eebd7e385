' A customer's note and a voucher print with the standard layouts of their kinds to a text printer.
Dim slip, paper, number

Set slip = k.yeniCekSenAna(s, csMSEN)
Set paper = slip.EvrakYeni
paper.SC_VERENK = "M002"
paper.AS_C = "A"
paper.Tutar = 1250.75
paper.VADETRH = #2026-07-15#
Assert.IsTrue slip.EvraklariKaydet(ektCekSenAlma)
number = paper.SC_NO

' The note on a page of 24 rows: its giver, its amount in words of the new currency, and its due date in words.
Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 1 WHERE SABITID IN (9012, 9014)"
Assert.IsTrue b.CekSenetBasimDizaynNo(csMSEN, number, 9012)
BeginText
Row 1
Put 1, 50, "DEMO"
Put 51, 25, "Belge No: " & number
Row 2
Put 51, 20, "Vade: 15.07.2026"
Row 4
Put 1, 15, "M002"
Put 17, 50, "Öztürk Yapı A.Ş."
Row 5
Put 1, 70, ""
Row 6
Put 1, 31, "Ankara"
Row 8
Put 1, 30, "Tutar: " & RightAligned("1,250.75", 23)
Put 35, 26, "Seri: "
Row 9
Put 1, 8, "Yalnız:"
Put 9, 72, "BİNİKİYÜZELLİ TL YETMİŞBEŞ Kr"
Row 10
Put 1, 80, "Vade: ONBEŞ TEMMUZ İKİBİNYİRMİALTI"
Row 12
Put 1, 60, "Lehtar: " ' a customer's note is given to nobody yet
Put 61, 10, "Nüsha: 1"
Assert.Equal PrinterFile("lpt1.prn"), StartOfJob(24) & printed & vbFormFeed & Chr(18) & Chr(27) & "CB"
' A client's print of a document is not logged.
Assert.Equal Db.Row("SELECT COUNT(*) FROM DZNBASIMLOG"), "0"

PayRent 1000
' The voucher: its header, a row for each line from row 8 in the order entered, the sums of both sides after them and
' the names below, all moved down to follow the lines.
Assert.IsTrue b.DekontBasimDizaynNo(9014, "A", 1, "Ali", "Veli", "Can")
BeginText
Row 1
Put 1, 50, "DEMO"
Put 51, 12, "Seri: A"
Put 64, 12, "No: " & RightAligned("1", 8)
Row 2
Put 51, 20, "Tarih: 15.06.2026"
Row 6
Put 1, 15, "Kod"
Put 17, 30, "Hesap Adı"
Put 48, 3, "B/A"
Put 52, 14, "Tutar"
Put 67, 14, "Açıklama"
Row 8
Put 1, 15, "M002"
Put 17, 30, "Öztürk Yapı A.Ş."
Put 48, 1, "A"
Put 52, 14, RightAligned("1,000.00", 14)
Put 67, 14, ""
Row 9
Put 1, 15, "770-01-001"
Put 17, 30, "Genel Giderler"
Put 48, 1, "B"
Put 52, 14, RightAligned("1,000.00", 14)
Put 67, 14, "Kira"
Row 11
Put 37, 30, "Borç Toplamı: " & RightAligned("1,000.00", 16)
Row 12
Put 37, 30, "Alacak Toplamı: " & RightAligned("1,000.00", 14)
Row 14
Put 1, 26, "Hazırlayan: Ali"
Put 28, 26, "Onaylayan: Veli"
Put 55, 26, "Kontrol Eden: Can"
Assert.Equal PrinterFile("lpt1.prn"), StartOfJob(66) & printed & vbFormFeed & Chr(18) & Chr(27) & "CB"
