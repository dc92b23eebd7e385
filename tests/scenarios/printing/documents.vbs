' A sales invoice of 40 lines and a dispatch note print with the standard layouts of their kinds.
Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 6 WHERE SABITID > 9000"
Dim invoice, text
Set invoice = SellGlasses(40)

Assert.Equal b.PrinterIndex, -1
Assert.Equal b.FaturaBasim(ftSFat, "A00000000000001", "M001"), True
Assert.Equal Db.Rows("SELECT YAZICIADI, DIZAYNTIPI, DIZAYNNO, ANAHTAR, HATA FROM DZNBASIMLOG"), _
             "NULL|1|9001|<TIP>1</TIP><NO>A00000000000001</NO><CARI>M001</CARI>|"

' Its text, with the session's separators: 30 lines on the first page, whose amounts (465 glasses) are carried to
' the second.
Assert.Equal b.KavBasimDizaynNo(ftSFat, "A00000000000001", "M001", 9001, text), True
Assert.Equal UBound(Split(text, vbFormFeed)), 2
Assert.Equal UBound(Split(text, "- Nakli Yekun -")), 2
Assert.Equal UBound(Split(text, "1.162,50")), 2
Assert.Contains text, "Sayfa:   2"
Assert.Contains text, "2.460,00"

' Its mail body, with a row for each line.
text = invoice.GetFaturaHTML("Fatura")
Assert.Contains text, "<TD Align=""LEFT"">M001 Çınar Gıda Ltd. Şti.</TD>"
Assert.Equal UBound(Split(text, "<TR><TD>K002</TD>")), 40

' A dispatch note prints with the layout of dispatch notes.
DeliverKettles
Assert.Equal b.KavBasimDizaynNo(ftSIrs, "I00000000000001", "M002", -1, text), True
Assert.Contains text, "Öztürk Yapı A.Ş."
Assert.Contains text, "Çelik çaydanlık"

' A channel that cannot be written is a failed print, and the log says so.
Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 2 WHERE SABITID = 9003"
Assert.Equal b.FaturaBasim(ftSIrs, "I00000000000001", "M002"), False
Assert.Equal Db.Row("SELECT YAZICIADI, DIZAYNTIPI, DIZAYNNO, HATA FROM DZNBASIMLOG WHERE KAYITNO = " & _
                    "(SELECT MAX(KAYITNO) FROM DZNBASIMLOG)"), "LPT2|3|9003|Dizayn basımı çıktı kanalına yazılamadı."

' The printer index is the client's to set.
b.PrinterIndex = 2
Assert.Equal b.PrinterIndex, 2

' A weighing is checked, and its slip has no layout to print with.
Db.Run "INSERT INTO TARTIMBLG (TARTIM_NO, ILK, SON) VALUES (1, 1200, 1200), (2, 1200, 400)"
Refused "b.KantarBasim 3", 401, "Basım yapılacak tartım numarası bulunamadı"
Refused "b.KantarBasim 1", 700, "İlk tartım ve son tartım değerleri aynı olamaz"
Assert.Equal b.KantarBasim(2), False

' What cannot be printed is refused.
Refused "b.FaturaBasim ftSFat, ""A00000000000002"", ""M001""", 401, "Fatura Bulunamadı."
Refused "b.CekSenetBasim csMCEK, ""1""", 700, "Bu belge tipi ( MCEK ) basımı desteklenmemektedir"
Refused "b.CekSenetBasim csMSEN, ""1""", 701, "CekSenetDizayn.so dosyası okunamadı"
Refused "b.BordroBasim csMCEK, ""1""", 701, "CekSenetDizayn.so dosyası okunamadı"
Refused "b.MustahsilBasim ""1""", 701, "MustahsilBasim.so dosyası okunamadı"
Refused "b.YevmiyeFisBasim ""1"", 1", 701, "YevmiyeDizayn.so dosyası okunamadı."
Refused "b.KasaBasim Nothing, 1, kbDiger", 104, "Geçersiz kasa nesnesi."
Refused "b.CekSenetBasimDizaynNo csMCEK, ""1"", 1", 700, "Bu belge tipi ( MCEK ) basımı desteklenmemektedir"
Assert.Fails "b.DekontBasimDizaynNo 1, ""A"", 1, """", """", """"", "Dizaynın genel bilgileri bulunamadı."
