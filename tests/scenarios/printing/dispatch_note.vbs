' A dispatch note prints on one page with the standard layout of dispatch notes, to a PDF.
Dim text
DeliverKettles

Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 8 WHERE SABITID = 9003"
Assert.Equal b.FaturaBasim(ftSIrs, "I00000000000001", "M002"), True
Assert.Equal PdfPages("pages.pdf"), 1
text = PdfText("pages.pdf")
Assert.Contains text, "Satış İrsaliyesi"
Assert.Contains text, "Belge No: I00000000000001"
Assert.Contains text, "Öztürk Yapı A.Ş."
Assert.Contains text, "Ankara"
Assert.Contains text, "Çelik çaydanlık"
Assert.Contains text, "Yemek kitabı"
Assert.Equal InStr(text, "- Nakli Yekun -"), 0
' 200.00 and 200.00 of the lines, and their 400.00 after them.
Assert.Equal UBound(Split(text, "200,00")), 3
Assert.Contains text, "400,00"
Assert.Equal LastPrint("DIZAYNTIPI, DIZAYNNO, ANAHTAR, HATA"), _
             "3|9003|<TIP>3</TIP><NO>I00000000000001</NO><CARI>M002</CARI>|"
