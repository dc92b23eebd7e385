' Ten labels of the standard design, two for each item, whose barcodes a decoder reads back from the sheet: EAN-13
' for an item's barcode, Code 128 for the code of an item that has none.
Dim choice, found, cell, picture
Set choice = CreateObject("TalvorenX.BarkodBilgi")
choice.DizaynKodu = "STANDART"
choice.StokKodu = "K00"
choice.SiralamaKisit = "STOKANA.STOK_KODU"
choice.Adet = 2
b.StokBarkodBas choice
Assert.Equal PdfPages("labels.pdf"), 1

' Three labels of 63.5 by 38.1 mm across the sheet and seven down, with equal margins round them, taken one by one
' at 150 dots an inch.
For cell = 0 To 9
    Db.Command "pdftoppm -r 150 -singlefile -png -W 375 -H 225 -x " & Int((9.75 + (cell Mod 3) * 63.5) * 150 / 25.4) & _
               " -y " & Int((15.15 + (cell \ 3) * 38.1) * 150 / 25.4) & " labels.pdf label"
    found = found & Db.Command("zbarimg -q label.png 2>/dev/null")
Next
Assert.Equal found, "EAN-13:8690000000012" & vbLf & "EAN-13:8690000000012" & vbLf & _
                    "EAN-13:8690000000029" & vbLf & "EAN-13:8690000000029" & vbLf & _
                    "CODE-128:K003" & vbLf & "CODE-128:K003" & vbLf & _
                    "CODE-128:K004" & vbLf & "CODE-128:K004" & vbLf & _
                    "CODE-128:K005" & vbLf & "CODE-128:K005" & vbLf
' Each names its item above the bars, and shows the value under them.
Dim text
text = PdfText("labels.pdf")
Assert.Equal UBound(Split(text, "Çelik çaydanlık")), 2
Assert.Equal UBound(Split(text, "Yemek kitabı")), 2
Assert.Equal UBound(Split(text, "8690000000029")), 2
