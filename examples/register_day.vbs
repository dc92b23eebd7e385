' Takes a shop register's day into the books: the register sends its sales file into a folder, and the transfer checks
' every code in it, sums the day and posts the stock that left and the cash that came in, once.
' usage: talvoren run register_day.vbs USER FOLDER (after order_to_invoice.vbs, which makes the items)
' The password is TALVOREN_PASSWORD, or is asked for. The register's files go below FOLDER.
Option Explicit
Dim kernel, company, folder, files, sales
Set kernel = CreateObject("TalvorenX.Kernel")
Set company = kernel.yeniSirket(vtMSSQL, "DEMO", "", "", WScript.Arguments(0), WScript.Password, 0)
folder = WScript.Arguments(1)

' Register 1 of the head office sends IBM Genius files into FOLDER/000001, in whole units; its VAT slots are 1, 8, 18
' and 20 %, and its payment type 01 is cash box 00.
With kernel.yeniKavRS(company)
    .Calistir "DELETE FROM TBLPOSPARAM WHERE POS_TIPI = 0 AND SUBE_KODU = 0"
    .Calistir "INSERT INTO TBLPOSPARAM (POS_TIPI, SUBE_KODU, POS_PATH_GEL, YEDEK6, KDV1, KDV2, KDV3, KDV4) " & _
              "VALUES (0, 0, '" & Replace(folder, "'", "''") & "/', 'E', 1, 8, 18, 20)"
    .Calistir "DELETE FROM TBLPOSODEME WHERE POS_TIPI = 0 AND SUBE_KODU = 0"
    .Calistir "INSERT INTO TBLPOSODEME (POS_TIPI, SUBE_KODU, ODEME_TIP, ODEME_KOD, ODEME_CRKS) VALUES (0, 0, '01', '00', 'K')"
End With

' The day: three receipts, paid in cash.
Set files = CreateObject("Scripting.FileSystemObject")
If Not files.FolderExists(folder) Then files.CreateFolder folder
If Not files.FolderExists(folder & "/000001") Then files.CreateFolder folder & "/000001"
Set sales = files.CreateTextFile(folder & "/000001/SATIS.DAT", True)
sales.WriteLine "00 GNDSALES.GDF"
Receipt sales, 1, Array(Array("K101", 20, 2, 150))
Receipt sales, 2, Array(Array("K101", 20, 1, 150), Array("K102", 1, 3, 400))
Receipt sales, 3, Array(Array("K102", 1, 1, 400))
sales.Close

kernel.yeniPos(company, ptIBMGenius).PosIsle True

WScript.Echo "The register's day, " & FormatDateTime(Date, vbShortDate)
WScript.Echo Pad("Item", 8) & Pad("", 28) & Cell("Sold") & Cell("Amount")
With kernel.yeniKavRS(company)
    .Ac "SELECT H.STOK_KODU, S.STOK_ADI, SUM(H.STHAR_GCMIK), SUM(H.STHAR_GCMIK * H.STHAR_NF) FROM TBLSTHAR H " & _
        "JOIN TBLSTSABIT S ON S.STOK_KODU = H.STOK_KODU WHERE H.STHAR_HTUR = 'K' GROUP BY H.STOK_KODU, S.STOK_ADI " & _
        "ORDER BY H.STOK_KODU"
    Do Until .EOF
        WScript.Echo Pad(.Fields(0).AsString, 8) & Pad(.Fields(1).AsString, 28) & _
                     Cell(FormatNumber(.Fields(2).AsFloat, 0)) & Cell(FormatNumber(.Fields(3).AsFloat, 2))
        .SonrakiK
    Loop
    .Ac "SELECT SUM(TUTAR) FROM TBLKASA WHERE KSMAS_KOD = '00' AND IO = 'G'"
    WScript.Echo "Cash box 00 has taken " & FormatNumber(.Fields(0).AsFloat, 2) & " in all"
End With

' A receipt of register 1, today, whose lines are Array(item, VAT %, quantity, price with VAT).
Sub Receipt(file, number, lines)
    Dim entry, total, header, line, n
    total = 0
    For Each entry In lines
        total = total + entry(2) * entry(3)
    Next
    header = Place("01", 1, "      1" & Right("0" & Day(Date), 2) & "/" & Right("0" & Month(Date), 2) & "/" & Year(Date))
    header = Place(header, 36, Right("0000" & number, 4))
    header = Place(header, 62, "00")
    file.WriteLine Place(header, 92, Right(Space(15) & total, 15))
    For Each entry In lines
        n = n + 1
        line = Place(Place("02", 4, Right(Space(6) & n, 6)), 10, entry(0))
        line = Place(line, 34, "0")
        line = Place(line, 43, Right(Space(3) & entry(1), 3))
        line = Place(line, 46, Right(Space(15) & entry(2), 15) & "0")
        line = Place(line, 62, Right(Space(15) & entry(3), 15))
        line = Place(line, 77, Right(Space(15) & entry(2) * entry(3), 15))
        file.WriteLine Place(line, 92, Right(Space(15) & "0", 15) & Right(Space(15) & "0", 15))
    Next
    file.WriteLine Place(Place("03", 10, "01"), 14, Right(Space(15) & total, 15))
End Sub

' The text with the value written from the column on, blanks filling up to it.
Function Place(text, column, value)
    Place = Left(text & Space(column), column - 1) & value & Mid(text, column + Len(value))
End Function

Function Pad(text, width)
    Pad = Left(text & Space(width), width)
End Function

Function Cell(value)
    Cell = Right(Space(12) & value, 12)
End Function
