' The invoice of 40 lines is built into a Word document from a template of one page: two pages of the template's body,
' the lines in copies of the table's row, the total on the last page alone.
SellGlasses 40

' A text placeholder is an inline picture that a field's key names.
Function Placeholder(key)
    Placeholder = "<w:r><w:drawing><wp:inline><wp:extent cx=""914400"" cy=""457200""/>" & _
                  "<wp:docPr id=""1"" name=""Resim"" descr=""" & key & """/></wp:inline></w:drawing></w:r>"
End Function

Db.Zip "sablon.docx", "word/document.xml", _
    "<?xml version=""1.0"" encoding=""UTF-8""?>" & _
    "<w:document xmlns:w=""http://schemas.openxmlformats.org/wordprocessingml/2006/main"" " & _
    "xmlns:wp=""http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing""><w:body>" & _
    "<w:p><w:r><w:t xml:space=""preserve"">Fatura </w:t></w:r>" & Placeholder("NO") & Placeholder("CARI") & "</w:p>" & _
    "<w:tbl><w:tr><w:tc><w:p>" & Placeholder("AD") & "</w:p></w:tc><w:tc><w:p>" & Placeholder("TUTAR") & _
    "</w:p></w:tc></w:tr></w:tbl>" & _
    "<w:p><w:r><w:t xml:space=""preserve"">Toplam </w:t></w:r>" & Placeholder("TOPLAM") & "</w:p>" & _
    "<w:sectPr><w:pgSz w:w=""11906"" w:h=""16838""/></w:sectPr></w:body></w:document>"
Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 10, BASVESAKLA = 1, SABLONDOSYAPATH = '" & Db.Home & "/sablon.docx' " & _
       "WHERE SABITID = 9001"
Db.Run "UPDATE DIZAYNKALEM SET WORDKEY = CASE ALANNO WHEN 6000 THEN 'NO' WHEN 5003 THEN 'CARI' WHEN 4002 THEN 'AD' " & _
       "WHEN 8004 THEN 'TUTAR' WHEN 6019 THEN 'TOPLAM' END WHERE GENELID = (SELECT GenelId FROM DIZAYNGENEL " & _
       "WHERE SABITID = 9001)"

Assert.Equal b.FaturaBasim(ftSFat, "A00000000000001", "M001"), True
Dim text, pages
text = Db.Command("unzip -p fatura.docx word/document.xml | sed -e 's/<w:sectPr>/@PAGE@/g' -e 's/<[^>]*>/ /g' " & _
                  "| tr -s ' '")
pages = Split(text, "@PAGE@")
Assert.Equal UBound(pages), 2 ' a section break after the first page, and the last page's setup
Assert.Equal UBound(Split(pages(0), "Su bardağı")), 30
Assert.Equal UBound(Split(pages(1), "Su bardağı")), 10
' Fields keep their titles; the amount of the first page's lines is carried in a row of the table.
Assert.Contains pages(0), " Fatura Belge No: A00000000000001 Çınar Gıda Ltd. Şti. Su bardağı 2,50 "
Assert.Contains pages(0), " Su bardağı 75,00 1.162,50 Toplam "
Assert.Contains pages(1), " Fatura Belge No: A00000000000001 Çınar Gıda Ltd. Şti. 1.162,50 Su bardağı 77,50 "
Assert.Contains pages(1), " Su bardağı 100,00 2.050,00 Toplam Genel Toplam: 2.460,00 "
Assert.Equal InStr(pages(0), "2.460,00"), 0
Assert.Equal LastPrint("YAZICIADI, DIZAYNNO, HATA"), "|9001|"
