' A report definition file runs for a client with no window: its settings come back, and its cells are the rows that
' the same query reads, with the client's account code where a restriction asks for it. A file that the definition
' cannot hold, a source with SQL in it and a value that is no number for its column are refused with error 700.
Db.AddSample
Set s = Login()
Dim fso, report, data, r, c, rows, row
Set fso = CreateObject("Scripting.FileSystemObject")
report = Db.Home & "/cariler.qlp"

' The fields of the file, as the definition lays them out. Every number here is below 128, so each character that
' the script writes is one byte.
Function Txt(value, capacity)
    Txt = Chr(Len(value)) & value & String(capacity - Len(value), Chr(0))
End Function
Function Num(n)
    Num = Chr(n) & String(3, Chr(0))
End Function
Function Flag(isSet)
    If isSet Then Flag = Chr(1) Else Flag = Chr(0)
End Function
Function Restriction(caption, joinedByAnd, operator, value)
    Restriction = Txt(caption, 30) & Flag(joinedByAnd) & Num(operator) & Txt(value, 255) & Txt("", 255) & Flag(False)
End Function

' Source, report code, title; three fields, a total of the third, one descending sort level by the first, and the
' restrictions.
Function Listing(source, fields, count, restrictions)
    Listing = Txt(source, 30) & Num(0) & Txt("Cariler", 100) & _
              Num(3) & Txt(fields(0), 30) & Txt(fields(1), 30) & Txt(fields(2), 30) & _
              Num(1) & Txt(fields(2), 30) & _
              Num(1) & Txt(fields(0), 30) & Flag(False) & Flag(False) & Flag(False) & Num(count) & restrictions
End Function
Function Head(source, count, restrictions)
    Head = Listing(source, Array("CARI_KOD", "CARI_ISIM", "RISK_SINIRI"), count, restrictions)
End Function

' Headings, the number format, the total's switches, the output switches, a free report (captions are the column
' names), two copies; then the decimals and zero switches of the 50 fields.
Function Tail()
    Dim flags, switch
    For Each switch In Array(True, False, False, True, False, False, False, False, True, False, False)
        flags = flags & Flag(switch)
    Next
    Tail = Num(0) & Txt("Kod", 255) & Num(0) & Txt("", 255) & Num(0) & Txt("", 255) & Txt("#,##0.00", 255) & _
           Flag(False) & Flag(True) & Flag(False) & Flag(True) & Num(0) & Num(0) & Flag(True) & Num(1) & _
           flags & Txt("", 255) & Flag(False) & Num(0) & Txt("", 255) & Txt("", 255) & Txt("", 255) & _
           Flag(True) & Flag(False) & Chr(2) & Flag(False) & Num(0) & _
           Num(50) & Chr(0) & Chr(0) & Chr(2) & String(47, Chr(0)) & Num(50) & String(50, Chr(1))
End Function

Sub WriteReport(bytes)
    Dim file
    Set file = fso.CreateTextFile(report, True)
    file.Write bytes
    file.Close
End Sub

' What the report reads, row by row, its cells parted as Db.Rows parts them.
Function Cells(data)
    Dim text, line
    For r = 0 To data.BoundY - 1
        line = ""
        For c = 0 To data.BoundX - 1
            If c > 0 Then line = line & "|"
            line = line & data.CellValue(c, r)
        Next
        If r > 0 Then text = text & "; "
        text = text & line
    Next
    Cells = text
End Function

WriteReport Head("TBLCASABIT", 2, Restriction("CARI_TIP", True, 0, "S") & Restriction("CARI_KOD", False, 0, "{$CARI_KOD$}")) & Tail()
Set data = s.QLPRaporGetir(report, " M001 ")
Assert.Equal data.RepFileName, report
Assert.Equal data.ViewName, "TBLCASABIT"
Assert.Equal data.RapBaslik, "Cariler"
Assert.Equal data.SelSahaList, "CARI_KOD" & vbCrLf & "CARI_ISIM" & vbCrLf & "RISK_SINIRI" & vbCrLf
Assert.Equal data.TopSahaList, "RISK_SINIRI" & vbCrLf
Assert.Equal data.OrderInfo(0), False
Assert.Equal data.SelectInfoDetail1(1), "M001"
Assert.Equal data.SelectInfoAndOr(1), False
Assert.Equal data.KolonBas(0), "Kod"
Assert.Equal data.KolonOndalik(2), 2
Assert.Equal data.ToplamAl(0), True
Assert.Equal data.EkranaBas, True
Assert.Equal data.RaporSonKaySay, True
Assert.Equal data.Nusha, 2
Assert.Equal data.BoundX, 3
Assert.Equal data.ColDataType(0), 1
Assert.Equal data.ColDataType(2), 6
Assert.Equal data.BoundY, 3
rows = Db.Rows("SELECT CARI_KOD, CARI_ISIM, RISK_SINIRI FROM TBLCASABIT WHERE CARI_TIP = 'S' OR CARI_KOD = 'M001' " & _
               "ORDER BY CARI_KOD DESC")
Assert.Equal rows, "S002|Işık Ambalaj|0; S001|Güneş Toptan Ticaret|0; M001|Çınar Gıda Ltd. Şti.|100000"
Assert.Equal Cells(data), rows
Set data = Nothing

' Without an account code its restriction is left out.
Set data = s.QLPRaporGetir(report, "")
Assert.Equal data.SelectInfoDetail1(1), ""
Assert.Equal Cells(data), "S002|Işık Ambalaj|0; S001|Güneş Toptan Ticaret|0"
Set data = Nothing

' The account code is a value of its column's type, never SQL.
WriteReport Head("TBLCASABIT", 1, Restriction("VADE_GUNU", True, 0, "{$CARI_KOD$}")) & Tail()
Refused "s.QLPRaporGetir report, ""0 OR 1=1""", 700, "The restriction on VADE_GUNU needs a number, not '0 OR 1=1'"
Assert.Equal k.SonKavrinHata.Hata, "Serbest Rapor"
Set data = s.QLPRaporGetir(report, "45")
Assert.Equal Cells(data), "S002|Işık Ambalaj|0"
Set data = Nothing

' Hostile files.
WriteReport Head("CASABIT;DROP TABLE X", 0, "")
Refused "s.QLPRaporGetir report, """"", 700, report & " is no report definition that can be read: 'CASABIT;DROP TABLE X' names no table or view"
WriteReport Head("NOSUCHVIEW", 0, "")
Refused "s.QLPRaporGetir report, """"", 700, "'NOSUCHVIEW' is no table or view of the company's database"
WriteReport Txt("TBLCASABIT", 30) & Num(0) & Txt("Cariler", 100) & Num(51)
Refused "s.QLPRaporGetir report, """"", 700, "the number of fields is 51, not 0 to 50"
WriteReport Txt("TBLCASABIT", 30) & Num(0) & Txt("Cariler", 100) & Num(1) & Chr(40) & String(40, "A")
Refused "s.QLPRaporGetir report, """"", 700, "fields is 40 characters long, in a field of 30"
Refused "s.QLPRaporGetir Db.Home & ""/none.qlp"", """"", 700, "/none.qlp dosyası bulunamadı"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLCASABIT"), "5"

' A user who is no administrator runs a file with his own rights: it reads the users, but no password, neither as a
' field nor in a restriction, and not the password of a login to another package.
Db.Run "INSERT INTO ZRBBAGLANTI (ZRBSIRKETADI, ZRBKULADI, ZRBKULSIFRE) VALUES ('DIGER', 'zrb', 'gizli')"
DemoteAdmin
Set s = Login()
Const PasswordDenied = "The SELECT permission was denied on the column 'SIFRE' of the object 'TBLKULLANP'"
WriteReport Listing("TBLKULLANP", Array("KULLANICI_NO", "SIFRE", "GRUPKODU"), 0, "") & Tail()
Refused "s.QLPRaporGetir report, """"", 700, PasswordDenied
WriteReport Listing("TBLKULLANP", Array("KULLANICI_NO", "ADMINMI", "GRUPKODU"), 1, _
                    Restriction("SIFRE", True, 6, "$argon2id$%")) & Tail()
Refused "s.QLPRaporGetir report, """"", 700, PasswordDenied
WriteReport Listing("ZRBBAGLANTI", Array("ZRBSIRKETADI", "ZRBKULSIFRE", "SUBE_KODU"), 0, "") & Tail()
Refused "s.QLPRaporGetir report, """"", 700, "the column 'ZRBKULSIFRE' of the object 'ZRBBAGLANTI'"
WriteReport Listing("TBLKULLANP", Array("KULLANICI_NO", "ADMINMI", "GRUPKODU"), 0, "") & Tail()
Assert.Equal Cells(s.QLPRaporGetir(report, "")), "1|H|-1"
