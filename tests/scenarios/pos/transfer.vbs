' A branch's IBM Genius register sends a day's sales as a file and a package. The package's file sells an item that
' the master data does not know: its errors go to "POSHata.ERR" and it waits in the folder, while the other file is
' staged and moved into YEDEK.
Db.AddSample
Db.Run "INSERT INTO TBLPOSPARAM (POS_TIPI, SUBE_KODU, POS_PATH_GEL, YEDEK6) VALUES (0, 0, '" & Db.Home & "/pos/', 'E')"
Db.Run "INSERT INTO TBLPOSODEME (POS_TIPI, SUBE_KODU, ODEME_TIP, ODEME_KOD, ODEME_CRKS) VALUES (0, 0, '01', '00', 'K')"

' A receipt's header, with its total right-aligned in columns 92 to 106.
Function Header(total)
    Header = "01      314/03/2026                1015000000000000120000000700" & Space(28) & Right(Space(15) & total, 15) & _
             Space(74) & "0" & Space(14) & "0"
End Function
Db.WriteFile "pos/000001/SATIS.DAT", "00 GNDSALES.GDF" & vbLf & _
    Header(20) & vbLf & _
    "02      1K001                    0         18              20             10             20              0" & _
    "              0" & vbLf & _
    "03       0101             20" & vbLf
Db.Zip "pos/000001/PAKET.ZIP", "HATALI.DAT", "00 GNDSALES.GDF" & vbLf & _
    Header(5) & vbLf & _
    "02      1YOK                     0         18              10              5              5              0" & _
    "              0" & vbLf & _
    "03       0101              5" & vbLf

Function Staged()
    Staged = Db.Rows("SELECT SUBE_KODU, KAYIT_TIPI, KOD, TIP, LOCAL_DEPO, MIKTAR, BRUT_TUTAR, KDV FROM TBLPOSTEMP " & _
                     "ORDER BY KAYIT_TIPI, KOD")
End Function

' The run needs the right to add in module 17, program 1: without it nothing is unpacked, staged or moved.
DemoteAdmin
Dim pos
Set pos = k.yeniPos(Login(), ptIBMGenius)
Refused "pos.PosIsle True", 301, "haklarınız yetersiz"
Assert.Equal Staged(), ""
Assert.Equal Db.ReadFile("pos/000001/HATALI.DAT"), ""
Assert.Contains Db.ReadFile("pos/000001/SATIS.DAT"), "K001"

Grant 17, 1, "I"
Set pos = k.yeniPos(Login(), ptIBMGenius)
' The good file is staged and posted: two of K001 out of register 1's warehouse at 10 each with 18 % VAT in, and
' the 20 paid into cash box 00. Nothing waits.
pos.PosIsle True
Assert.Equal Db.Rows("SELECT STOK_KODU, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_BF, STHAR_KDV, STHAR_TARIH, " & _
                     "DEPO_KODU, SUBE_KODU FROM TBLSTHAR"), "K001|C|K|2|10|18|2026-03-14|1|0"
Assert.Near CDbl(Db.Row("SELECT STHAR_NF FROM TBLSTHAR")), 10 / 1.18, 0.0000001
Assert.Equal Db.Rows("SELECT KSMAS_KOD, TARIH, IO, TUTAR FROM TBLKASA"), "00|2026-03-14|G|20"
Assert.Equal Staged(), ""
Assert.Equal Left(Db.ReadFile("Statu.Dat"), 1), "0"
Assert.Equal Db.ReadFile("pos/000001/SATIS.DAT"), ""
Assert.Contains Db.ReadFile("pos/000001/YEDEK/SATIS.DAT"), "K001"
Assert.Contains Db.ReadFile("pos/000001/HATALI.DAT"), "YOK"
Assert.Equal Db.ReadFile("POSHata.ERR"), "YOK Stok kodu Bulunamadı Dosya Adı " & Db.Home & "/pos/000001/HATALI.DAT" & vbCrLf

' A register type without a row of the branch's parameters stops the run before it gathers anything.
Dim bbc
Set bbc = k.yeniPos(Login(), ptBBCPos)
Refused "bbc.PosIsle False", 101, "8 Nolu Pos kaydı bulunamadı."
Assert.Contains LastReport(), "Satış İşlenemedi"
