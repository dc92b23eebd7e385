' Four scales on ports COM1 to COM4, each asked for its weight with the request character P. The number starts at the
' seventh character of the reading.
Dim n, mode
n = 0
For Each mode In Array("frame", "garbage", "silent", "endless")
    n = n + 1
    Db.Setting ScaleKey, "COM" & n, Db.StartScale(mode, "ST,GS,+  1234.5kg" & vbCrLf)
    Db.Run "INSERT INTO KANTPRM (KANTARKOD, COMPORT, BPS, C_YEDEK2, b_yedek1, l_yedek1) VALUES ('K" & n & "', " & n & _
           ", 19200, 'E', 7, 0)"
Next
' Readings end within 700 ms, whatever a scale does.
Db.Setting ScaleKey, "EnUzunOkuma", 700
Db.Run "INSERT INTO KAVRIN..PRGOZELPRM (PAKETNO, GRUPKOD, ANAHTAR, DEGER) VALUES (0, 'KANTAR', 'GONDER', 'P')"
Set k = CreateObject("TalvorenX.Kernel")
Set s = Login()

' The sign, the blanks and the unit are dropped; the point stays.
Assert.Equal s.KantardanSayiOku(False, "K1", False, 0), "1234.5"
' Bytes that hold no number give no number.
Assert.Equal s.KantardanSayiOku(False, "K2", False, 0), ""

' A scale that never answers, and one that never stops, end in an error that says so.
Assert.Fails "s.KantardanSayiOku False, ""K3"", False, 0", "Kantardan veri gelmedi."
started = Timer
Assert.Fails "s.KantardanSayiOku False, ""K4"", False, 0", "Kantar okuma süresi içinde değer tamamlanmadı."
Assert.IsTrue Timer - started < 3

' Listening for 400 ms ends on time even there. The reading starts at the first GS, and the number is the nine
' characters after its comma.
Db.Run "UPDATE KANTPRM SET S_YEDEK1 = 'E', S_YEDEK2 = 'GS', b_yedek1 = 4, l_yedek1 = 9 WHERE KANTARKOD = 'K4'"
Assert.Equal s.KantardanSayiOku(False, "K4", False, 400), "1234.5"

' A port that is not there is named in the error; an unknown scale is one too.
Db.Run "UPDATE KANTPRM SET COMPORT = 9 WHERE KANTARKOD = 'K1'"
Assert.Fails "s.KantardanSayiOku False, ""K1"", False, 0", "İletişim portu açılamadı."
Assert.Contains k.SonKavrinHata.Hata & k.SonKavrinHata.Detay, "/dev/ttyS8"
Assert.Fails "s.KantardanSayiOku False, ""K9"", False, 0", "Kantar kodu tanımlı değil."
