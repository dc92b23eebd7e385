' A bulk run that is asked to print prints each invoice it saves with the first layout of its kind; an invoice that
' does not print stays saved, the run goes on, and then fails naming it.
Dim bulk, note, pages

Sub Deliver(account, number, item, quantity, price)
    Set note = k.yeniFatura(s, ftSIrs)
    note.Ust.CariKod = account
    note.Ust.FATIRS_NO = number
    note.Ust.KDV_DAHILMI = False
    AddLine note, item, quantity, price
    note.kayitYeni
End Sub

Deliver "M001", "I00000000000001", "K002", 4, 2.5
Deliver "M002", "I00000000000002", "K001", 2, 100
Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 8 WHERE SABITID = 9001"

Set bulk = k.yeniTopluFatura(s, ftSIrs)
bulk.FaturaNumarasi = "B00000000000001"
bulk.FaturalastirmaKirilim = fkCarikod
bulk.BasimYapilsin = True
bulk.IrsaliyeleriFaturalastir
Assert.Equal bulk.Faturalasanlar.Count, 2

' Each invoice has its print in the log, and the pages of the last are on the graphic printer's file.
Assert.Equal Db.Rows("SELECT DIZAYNNO, DIZAYNTIPI, HATA FROM DZNBASIMLOG ORDER BY KAYITNO"), "9001|1|; 9001|1|"
Assert.IsTrue InStr(Db.Row("SELECT ANAHTAR FROM DZNBASIMLOG WHERE KAYITNO = 1"), "B00000000000001") > 0
Assert.IsTrue InStr(Db.Row("SELECT ANAHTAR FROM DZNBASIMLOG WHERE KAYITNO = 2"), "B00000000000002") > 0
pages = PdfText(Db.Home & "/pages.pdf")
Assert.IsTrue InStr(pages, "Belge No: B00000000000002") > 0
Assert.IsTrue InStr(pages, "M002") > 0
Assert.IsTrue InStr(pages, "Genel Toplam:") > 0
Assert.Equal PdfPages(Db.Home & "/pages.pdf"), 1

' To a port that is full: both invoices are made, and the run fails with what did not print.
Deliver "M001", "I00000000000003", "K002", 1, 2.5
Deliver "M002", "I00000000000004", "K001", 1, 100
Db.Run "UPDATE DIZAYNGENEL SET PRINTERPORT = 2 WHERE SABITID = 9001"
Refused "bulk.IrsaliyeleriFaturalastir", 700, "B00000000000003 numaralı fatura basılamadı."
Assert.IsTrue InStr(k.SonKavrinHata.Detay, "B00000000000004 numaralı fatura basılamadı.") > 0
Assert.Equal bulk.Faturalasanlar.Count, 2
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLFATUIRS WHERE FTIRSIP = '1'"), "4"
Assert.Equal LastPrint("YAZICIADI, HATA"), "LPT2|Dizayn basımı çıktı kanalına yazılamadı."

' Without a layout of its kind nothing prints, and the run says so.
Deliver "M001", "I00000000000005", "K002", 1, 2.5
Db.Run "UPDATE DizaynSabitEkr SET DIZAYNTIPI = 99 WHERE DIZAYNTIPI = 1"
Refused "bulk.IrsaliyeleriFaturalastir", 700, "1 tipinde basım dizaynı bulunamadı."
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLFATUIRS WHERE FTIRSIP = '1'"), "5"
