' Where no window can open, the relational report controls are not registered: the three members of the session fail
' with 800 for the wizard and the pre-query and 801 for the grid, saying so, and a pre-query file that is no report is
' refused before any window is asked for.
Db.AddSample
Set s = Login()
Dim fso, report, broken, stream
Set fso = CreateObject("Scripting.FileSystemObject")
report = Db.Home & "/musteriler.qlr"
broken = Db.Home & "/bozuk.qlr"

Sub WriteFile(path, text)
    Set stream = fso.CreateTextFile(path, True)
    stream.Write text
    stream.Close
End Sub

WriteFile report, "<?xml version=""1.0""?><QLR version=""1""><Title>Müşteriler</Title><Source name=""CASABIT""/>" & _
    "<Fields><Field name=""CARI_KOD""/><Field name=""CARI_ISIM""/></Fields></QLR>"
WriteFile broken, "<QLR version=""1""><Source name=""CASABIT;DROP TABLE TBLCASABIT""/></QLR>"

Refused "s.QLRRaporCalistir report", 801, "The relational report control ZEZU40.QLRGridAX is not registered"
Refused "s.QLRSihirbaziniAc", 800, "The relational report control ZEZU40.QLRWizardAX is not registered"
Refused "s.QLROnSorgu ""Müşteriler"", ""CARI_KOD"", """", report, ""CARI_KOD=M001""", 800, "is not registered"
Refused "s.QLROnSorgu """", """", """", broken, """"", 800, _
    broken & " is no relational report that can be read: 'CASABIT;DROP TABLE TBLCASABIT' names no Source"
Refused "s.QLROnSorgu """", """", """", Db.Home & ""/yok.qlr"", """"", 800, "yok.qlr"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLCASABIT"), "5"
