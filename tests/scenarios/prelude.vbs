Const AdminPassword = "open-sesame"

Dim k
Set k = CreateObject("TalvorenX.Kernel")

Function LoginAs(user, password)
    Set LoginAs = k.yeniSirket(vtMSSQL, "DEMO", "", "", user, password, 0)
End Function

Function Login()
    Set Login = LoginAs("ADMIN", AdminPassword)
End Function

' The balance of each ledger account; a credit is negative.
Function Ledger()
    Ledger = Db.Rows("SELECT HES_KOD, SUM(IIF(BA = '1', TUTAR, -TUTAR)) FROM TBLMUHFIS GROUP BY HES_KOD ORDER BY HES_KOD")
End Function

' The last error's full report in the log, which names the object that raised it.
Function LastReport()
    Dim lines
    lines = Split(Db.Log, vbLf)
    LastReport = lines(UBound(lines) - 1)
End Function

' The statement sees only global variables.
Sub Refused(statement, code, text)
    Assert.Fails statement, text
    Assert.Equal k.SonKavrinHata.Kod, code
End Sub

' Takes the administrator's rights from ADMIN, for the sessions that are opened afterwards.
Sub DemoteAdmin()
    Db.Run "UPDATE TBLKULLANP SET ADMINMI = 'H' WHERE KULLANICI_NO = 1"
End Sub

' Gives ADMIN rights in a program: any of Q(uery), I(nsert), U(pdate) and D(elete).
Sub Grant(moduleNo, programNo, rights)
    Dim letter, switches
    For Each letter In Array("Q", "I", "U", "D")
        If InStr(rights, letter) > 0 Then switches = switches & ", 'E'" Else switches = switches & ", 'H'"
    Next
    Db.Run "INSERT INTO TBLKULLANPROGP (SUBE_KODU, KULLANICI_NO, MODUL_NO, PROGRAM_NO, SORGU, KAYIT, DUZELTME, SILME)" & _
           " VALUES (0, 1, " & moduleNo & ", " & programNo & switches & ")"
End Sub
