' A customer's note, an own cheque and a voucher print with the standard layouts of their kinds to a text printer.
Dim slip, paper, number, expected

' A paper on the standard layout of its kind, under the kind's name, in a company of the new currency, whose amount
' in words has no title.
Sub PaperPage(kind, number, due, account, name, city, amount, words, dueWords, receiver, copy)
    Row 1
    Put 1, 50, "DEMO"
    Put 51, 25, "Belge No: " & number
    Row 2
    PutBold 1, 30, kind
    Put 51, 20, "Vade: " & due
    Row 4
    Put 1, 15, account
    Put 17, 60, name
    Row 5
    Put 1, 70, "" ' no address
    Row 6
    Put 1, 31, city
    Row 8
    Put 1, 30, "Tutar: " & RightAligned(amount, 23)
    Put 35, 26, "Seri: "
    Row 9
    Put 1, 8, "Yalnız:"
    Put 9, 72, words
    Row 10
    Put 1, 80, "Vade: " & dueWords
    Row 12
    Put 1, 68, "Lehtar: " & receiver
    Put 71, 10, "Nüsha: " & copy
End Sub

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
PaperPage "Müşteri Senedi", number, "15.07.2026", "M002", "Öztürk Yapı A.Ş.", "Ankara", "1.250,75", "BİNİKİYÜZELLİ TL YETMİŞBEŞ Kr", _
      "ONBEŞ TEMMUZ İKİBİNYİRMİALTI", "", 1 ' a customer's note is given to nobody yet
Assert.Equal PrinterFile("lpt1.prn"), StartOfJob(24) & printed & PageEnd()

' An own cheque, in two copies: its account is the supplier that it was given to.
Db.Run "UPDATE BCEKPAR SET BANKA_KOD = 'E', SADECE_TL = 'E'"
Db.Run "INSERT INTO TBLCASABIT (CARI_KOD, CARI_TIP, CARI_ISIM, M_KOD) VALUES ('BANKA', 'D', 'Banka', '102-01-001')"
Set slip = k.yeniCekSenAna(s, csBCEK)
Set paper = slip.EvrakYeni
paper.SC_VERENK = "BANKA"
paper.SC_VERILENK = "S001"
paper.AS_C = "A"
paper.Tutar = 40
paper.VADETRH = #2026-06-18#
Assert.IsTrue slip.EvraklariKaydet(ektCekSenVerme)
number = paper.SC_NO
Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 1, BASIMADEDI = 2 WHERE SABITID = 9011"
Assert.IsTrue b.CekSenetBasimDizaynNo(csBCEK, number, 9011)
BeginText
PaperPage "Çek", number, "18.06.2026", "S001", "Güneş Toptan Ticaret", "İzmir", "40,00", "KIRK TL", _
      "ONSEKİZ HAZİRAN İKİBİNYİRMİALTI", "Güneş Toptan Ticaret", 1
expected = StartOfJob(24) & printed & PageEnd()
BeginText
PaperPage "Çek", number, "18.06.2026", "S001", "Güneş Toptan Ticaret", "İzmir", "40,00", "KIRK TL", _
      "ONSEKİZ HAZİRAN İKİBİNYİRMİALTI", "Güneş Toptan Ticaret", 2
Assert.Equal PrinterFile("lpt1.prn"), expected & StartOfJob(24) & printed & PageEnd()

' A client's print of a document is not logged.
Assert.Equal Db.Row("SELECT COUNT(*) FROM DZNBASIMLOG"), "0"

PayRent 1000
' The voucher: its header, two rows for each line from row 8 in the order entered, the sums of both sides after them
' and the names below, all moved down to follow the lines.
Assert.IsTrue b.DekontBasimDizaynNo(9014, "A", 1, "Ali", "Veli", "Can")
Assert.Equal PrinterFile("lpt1.prn"), RentVoucherText("")

' On pages: the note and the cheque under their kinds' names with titles of 60 letters whole, the giver's and the
' receiver's, and the voucher under its own with the account's title whole, its note on a row of its own under it,
' clear of the amount.
Const Title = "Öztürk Yapı Malzemeleri İnşaat Taahhüt Sanayi ve Ticaret AŞ"
Db.Run "UPDATE TBLCASABIT SET CARI_ISIM = '" & Title & "' WHERE CARI_KOD IN ('M002', 'S001')"
Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 8, BASIMADEDI = 1 WHERE SABITID IN (9011, 9012, 9014)"
Assert.IsTrue b.CekSenetBasimDizaynNo(csMSEN, Db.Row("SELECT MIN(SC_NO) FROM MSEN"), 9012)
Assert.Contains PdfText("pages.pdf"), "Müşteri Senedi"
Assert.Contains PdfText("pages.pdf"), Title
Assert.IsTrue b.CekSenetBasimDizaynNo(csBCEK, number, 9011)
Assert.Contains PdfText("pages.pdf"), "Çek"
Assert.Contains PdfText("pages.pdf"), "Lehtar: " & Title
Assert.IsTrue b.DekontBasimDizaynNo(9014, "A", 1, "Ali", "Veli", "Can")
Assert.Contains PdfText("pages.pdf"), "Dekont"
Assert.Contains PdfText("pages.pdf"), Title
' The note starts where the account's name does, a row below it.
Assert.Equal Db.Command("pdftotext -bbox pages.pdf - | awk -F'""' '/>Genel</ { x = $2; y = $4 } " & _
                        "/>Kira</ { printf ""%d %d"", (($2 - x) ^ 2 < 0.01), ($4 > y) }'"), "1 1"
