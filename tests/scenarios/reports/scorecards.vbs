' The scorecard of the sample company as a table page and as gauges, through the kernel. A gauge whose ranges have no
' width is refused with error 700, and the page keeps what was drawn before it.
Db.AddSample
Set s = Login()
Dim fso, table, lines, gauge, library, i
Set fso = CreateObject("Scripting.FileSystemObject")
library = "res://" & Db.Home & "/Ortak/Kelvadur.dll/BMP/"

' The index of the line, or -1.
Function Find(lines, line)
    Find = -1
    For i = 0 To UBound(lines)
        If lines(i) = line Then
            Find = i
            Exit Function
        End If
    Next
End Function

' 18 lies in 15 to 20 (yellow), 23 in 20 to 30 (green); each cell bears its range as its title.
Set table = k.yeniBscTablo(s, "BSC2026", False)
table.RaporHazirla
lines = Split(table.HTML, vbCrLf)
Assert.Equal lines(56), "resim.src=""" & library & "minus"""
i = Find(lines, "<td style=""width : 5%"">F1.1</td>")
Assert.IsTrue i > 0
Assert.Equal lines(i + 2), "<td title=""15.0--20.0"" style= "" background-color : #FFD966;width : 10%""><Center>18</td>"
Assert.Equal lines(i + 3), "<td title=""20.0--30.0"" style= "" background-color : #93C47D;width : 10%""><Center>23</td>"
Assert.Equal lines(i + 4), "<td style=""width : 10%""><center><img src=""karne/yesil.png"" width=""16"" height=""16""/></td>"
Assert.Equal lines(UBound(lines)), ""
Assert.Equal lines(UBound(lines) - 1), "</body></Html>"
Assert.IsTrue fso.FileExists(Mid(library, 7) & "minus")
Assert.IsTrue fso.FileExists(Mid(library, 7) & "ust")

' A Windows client sees the Windows pictures; a second build adds a second page.
Set table = k.yeniBscTablo(s, "BSC2026", True)
table.RaporHazirla
table.RaporHazirla
Assert.Contains table.HTML, "<img src=""Karne\yesil.bmp"""
Assert.Equal UBound(Split(table.HTML, "<html>" & vbCrLf)), 2

' The complaints count from 100 down: 35 at 65 %, 15 at 85 %.
Set gauge = k.yeniBscGrafik(s, "BSC2026", False)
gauge.OlcumCiz "M", "M1.1"
lines = Split(gauge.HTML, vbCrLf)
Assert.Equal lines(0), "<html>"
i = Find(lines, "<img src=""" & library & "alt"" alt=""35"" width=""6"" height=""6"" align=""left""/></td>")
Assert.Equal lines(i - 2), "<td width =""65%""/>"
Assert.Equal lines(i - 1), "<td align=""left"" width =""35%"">"
i = Find(lines, "<img src=""" & library & "ust"" alt=""15"" width=""6"" height=""6"" align=""left""/></td>")
Assert.Equal lines(i - 2), "<td width =""85%""/>"
Assert.Contains gauge.HTML, "<td title=""100--50"" align =""center""  style=""width : 50%;background-color : #E06666"" ></td>"

gauge.ModelCiz
Assert.Contains gauge.HTML, "<table align =""center"" width=""900"">"
Assert.Contains gauge.HTML, "<caption><b>BSC2026 / 2026 kurumsal karnesi</b></caption>"

' Every bound at 5 leaves the band no width.
Db.Run "UPDATE BSCOLCUMTRA SET ALT = 5, UST = 5 WHERE OLCUMINCKEYNO = (SELECT INCKEYNO FROM BSCOLCUMMAS WHERE OLCUMKOD = 'F1.1')"
Db.Run "UPDATE BSCOLCUMMAS SET ONCEKIDEGER = 5, SIMDIKIDEGER = 5 WHERE OLCUMKOD = 'F1.1'"
Dim drawn
drawn = gauge.HTML
Refused "gauge.OlcumCiz ""F"", ""F1.1""", 700, "Division by zero"
Refused "gauge.ModelCiz", 700, "Division by zero"
Assert.Equal gauge.HTML, drawn

' A database error while the table is built: the lines written before it stay.
Set table = k.yeniBscTablo(s, "BSC2026", False)
Db.Run "DROP TABLE BSCOLCUMTRA"
Refused "table.RaporHazirla", 700, "BSCOLCUMTRA"
lines = Split(table.HTML, vbCrLf)
Assert.Equal lines(0), "<html>"
Assert.Equal lines(UBound(lines) - 1), "</div>"
