SetParameters "FATURADA_SERI_VARMI = 'E'"
Refused "k.yeniTopluFatura Session(), ftSFat", 700, "İrsaliye tipi alış/satış irsaliyesi olmalıdır"

Set bulk = k.yeniTopluFatura(Session(), ftSIrs)
bulk.AltCariKodu = String(20, "A")
Assert.Equal bulk.AltCariKodu, String(15, "A")
Assert.Fails "bulk.EkAciklamalar(8) = ""x""", "Range check error"

Const Run = "bulk.IrsaliyeleriFaturalastir"
Refused Run, 700, "(Acik)Fatura numarası verilmemiş"
SaveDocument ftSFat, "M001", 1, "K001", 1, 100
bulk.FaturaNumarasi = No(1)
Refused Run, 700, "daha önce kullanılmış"
bulk.FaturaNumarasi = No(2)
Refused Run, 700, "(Ikaz)Kısıtlara Uygun Irsaliye Bulunamadı " & vbCrLf
bulk.SqlKisit = "NO_SUCH_COLUMN = 1"
Refused Run, 700, "Faturalaştırma işleminde hata Oluştu"
bulk.SqlKisit = ""

' An invoice that fails is undone whole, and those before it stay.
SaveDocument ftSIrs, "M001", 1, "K001", 1, 100
SaveDocument ftSIrs, "M002", 2, "K001", 1, 100
Db.Run "CREATE TRIGGER NO_M002 ON TBLCAHAR AFTER INSERT AS" & _
       " IF EXISTS (SELECT CARI_KOD FROM inserted WHERE CARI_KOD = 'M002') RAISERROR('forbidden', 16, 1)"
Refused Run, 700, No(3) & " numaralı fatura kaydedilemedi"
Assert.Equal bulk.Faturalasanlar.Count, 1
Const AfterFailure = "1|01|M001|120; 1|02|M001|120; 3|02|M002|120"
Assert.Equal Headers(), AfterFailure
Allow "M002"

' The client may hold the transaction itself.
bulk.TransactSupport = False
bulk.KavrinTransaction ttBaslat
bulk.IrsaliyeleriFaturalastir
bulk.KavrinTransaction ttGeriAl
Assert.Equal Headers(), AfterFailure

' Notes that are not kept are deleted, which takes a right of its own.
DemoteAdmin
Grant 1, 5, "QI"
Set bulk = k.yeniTopluFatura(Login(), ftSIrs)
bulk.FaturaNumarasi = No(9)
Refused Run, 700, "Fatura - Hata"
Assert.Equal Headers(), AfterFailure
Db.Run "DELETE FROM TBLKULLANPROGP"
Grant 1, 5, "QID"
Set bulk = k.yeniTopluFatura(Login(), ftSIrs)
bulk.FaturaNumarasi = No(9)
bulk.IrsaliyeleriFaturalastir
Assert.Equal Headers(), "1|01|M001|120; 1|02|M001|120; 1|09|M002|120"
