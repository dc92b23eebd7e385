Db.Run "UPDATE CASABIT SET TEMINATI = 500, RISK_SINIRI = 1000 " & _
       "WHERE CARI_KOD = 'M001'"
Db.Run "INSERT INTO MSEN (SC_NO, SC_VERENK, SC_SONDUR, AS_C, TUTAR) VALUES " & _
       "('1', 'M001', 'B', 'A', 1), ('2', 'M001', 'B', 'C', 2)"
Db.Run "INSERT INTO MCEK (SC_NO, SC_VERENK, SC_SONDUR, AS_C, TUTAR) VALUES " & _
       "('1', 'M001', 'B', 'A', 3), ('2', 'M001', 'B', 'C', 4)"
Db.Run "INSERT INTO CAHAR (CARI_KOD, TARIH, BORC, ALACAK) VALUES ('M001', '2026-03-01 17:00', 900, 0), " & _
       "('M001', '2026-03-02', 100, 300), ('M002', '2026-03-01', 50, 0), ('S001', '2026-03-01', 7, 0)"
Db.Run "INSERT INTO CARISK (CARIKOD, IRSRISKO) VALUES ('M001', 50)"
Db.Run "INSERT INTO TBLCARIORTAKGRUP (CARI_KOD, ORTAK_GRUP) VALUES ('M001', 'G'), ('M002', 'G'), ('S001', 'H')"

' Open are 6 of order A at 12 with VAT, and 1 of B at 100. C is closed, and D is a purchase.
Db.Run "INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STHAR_HTUR, STRA_SIPKONT, STHAR_ACIKLAMA, STOK_KODU, " & _
       "STHAR_GCKOD, STHAR_GCMIK, STHAR_NF, STHAR_KDV) VALUES ('A', '6', 'H', 1, 'M001', 'K001', 'C', 10, 10, 20), " & _
       "('B', '6', 'H', 1, 'M001', 'K005', 'C', 1, 100, 0), ('C', '6', 'K', 1, 'M001', 'K001', 'C', 1, 9, 0), " & _
       "('D', '7', 'H', 1, 'M001', 'K001', 'G', 1, 9, 0)"
Db.Run "INSERT INTO TBLSTHAR (FISNO, STHAR_FTIRSIP, STHAR_HTUR, STHAR_ACIKLAMA, STOK_KODU, STHAR_GCKOD, STHAR_GCMIK, " & _
       "STHAR_MALFISK, STHAR_SIPNUM, STRA_SIPKONT) VALUES ('I', '3', 'H', 'M001', 'K001', 'C', 4, 1, 'A', 1)"
' Of the 9 that were planned, 4 are dispatched and 2 are being loaded.
Db.Run "INSERT INTO TBLSEVKTRA (TIP, BELGENO, SIRA, SIPNO, SIPKONT, MIKTAR, IRSFLAG) VALUES " & _
       "(1, 'P', 1, 'A', 1, 9, 0), (3, 'Y', 1, 'P', 1, 4, 1), (3, 'Y', 2, 'P', 1, 2, 0)"
Db.Run "INSERT INTO TBLFATUIRS (FTIRSIP, FATIRS_NO, CARI_KODU, GENELTOPLAM) VALUES ('3', 'I', 'M001', 80), " & _
       "('A', 'BILLED', 'M001', 9)"

Set c = k.yeniCari(Login())
Set r = c.RiskBilgiGetir(False, "M001", 0, "", "")
all = Array(r.BorcToplami, r.AlacakToplami, r.BorcBakiye, r.Teminat, r.SenetAsilRisk, r.SenetCiroRisk, _
            r.CekAsilRisk, r.CekCiroRisk, r.Siparis, r.Sevk, r.Yukleme, r.Irsaliye)
Assert.Equal all, Array(1000, 300, 700, 500, 1, 2, 3, 4, 172, 60, 24, 80)
For kind = crtBorcToplam To crtIrsaliye
    Assert.Equal c.RiskBul(False, kind, "M001", 0, "", ""), all(kind)
Next

Assert.Equal c.RiskBul(False, crtBorcBakiye, "M001", #2026-03-01#, "", ""), 900
Assert.Equal c.RiskBul(True, crtBorcBakiye, "M001", 0, "", ""), 750
Assert.Equal c.RiskBul(False, crtSiparis, "M001", 0, "S", "A"), 100
Assert.Equal c.RiskBul(True, crtBorcToplam, "no'body", 0, "", ""), 0
Refused "c.RiskBul False, 12, ""M001"", 0, """", """"", 405, "Risk bilgileri okunurken hata oluştu"

' 700 + 10 + 172 + 80 / 2 - 500 - 1000, whatever the day.
Assert.Equal Db.Row("SELECT DBO.CARISKBUL('H', 'TOP', 'M001', '01/01/2026', NULL, NULL)"), "-578"

' They are no whole documents.
Db.Run "DELETE FROM TBLSEVKTRA DELETE FROM TBLSTHAR DELETE FROM TBLSIPATRA DELETE FROM TBLFATUIRS"
