' A sales invoice prints with a graphic layout, laid out by its report template into a PDF on the layout's port (LPT1, a file); a
' template that is no template fails the print, and the log says so.
Dim fso, template, invoice, line, n, pdf
Set fso = CreateObject("Scripting.FileSystemObject")
template = Db.Home & "/fatura.xml"

Sub WriteTemplate(text)
    Dim file
    Set file = fso.CreateTextFile(template, True)
    file.Write text
    file.Close
End Sub

WriteTemplate "<report name=""Fatura""><page-header height=""10""><text width=""180"">Fatura [FATURA.FATIRS_NO]" & _
              "</text></page-header><data dataset=""KALEMLER"" height=""6""><text>[KALEMLER.STOK_KODU]</text>" & _
              "<footer height=""6""><total x=""100"" width=""40"" align=""right"" format=""#,##0.00"" " & _
              "of=""KALEMLER.STHAR_GCMIK * KALEMLER.STHAR_NF""/></footer></data></report>"
' Layout 100 comes before the standard invoice layout 9001.
Db.Run "INSERT INTO DizaynSabitEkr (DIZAYNNO, DIZAYNTIPI, DZNADI, GRSDZN) VALUES (100, 1, 'Fatura', 'E')"
Db.Run "INSERT INTO DIZAYNGENEL (SABITID, PRINTERPORT) VALUES (100, 1)"
Db.Run "INSERT INTO FASTREPORTDIZAYN VALUES (100, '" & template & "')"

Set invoice = k.yeniFatura(s, ftSFat)
invoice.Ust.CariKod = "M001"
invoice.Ust.FATIRS_NO = "A00000000000001"
invoice.Ust.KDV_DAHILMI = False
For n = 1 To 3
    Set line = invoice.kalemYeni("K002")
    line.STra_GCMIK = n
    line.STra_BF = 2.5
Next
invoice.kayitYeni

Assert.Equal b.FaturaBasim(ftSFat, "A00000000000001", "M001"), True
Assert.Equal Db.Rows("SELECT DIZAYNTIPI, DIZAYNNO, ANAHTAR, HATA FROM DZNBASIMLOG"), _
             "1|100|<TIP>1</TIP><NO>A00000000000001</NO><CARI>M001</CARI>|"
Set pdf = fso.OpenTextFile(Db.Home & "/lpt1.prn")
Assert.Equal pdf.Read(5), "%PDF-"
pdf.Close

WriteTemplate "<report><script>Shell</script></report>"
Assert.Equal b.FaturaBasim(ftSFat, "A00000000000001", "M001"), False
Assert.Equal Db.Row("SELECT DIZAYNNO, HATA FROM DZNBASIMLOG WHERE KAYITNO = (SELECT MAX(KAYITNO) FROM DZNBASIMLOG)"), _
             "100|Dizayn basımı çıktı kanalına yazılamadı."
Assert.Contains Db.Log, "Rapor şablonu okunamadı (" & template & "): satır 1, <script>: bilinmeyen öğe"
