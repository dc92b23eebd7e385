' Logs in to the company DEMO and lists its branches.
' usage: talvoren run first_session.vbs USER
' The password is TALVOREN_PASSWORD, or is asked for.
Option Explicit
Dim kernel, company, branches
Set kernel = CreateObject("TalvorenX.Kernel")
Set company = kernel.yeniSirket(vtMSSQL, "DEMO", "", "", WScript.Arguments(0), WScript.Password, 0)
WScript.Echo company.Name, company.SirketYili

Set branches = kernel.yeniKavRS(company)
branches.Ac "SELECT SUBE_KODU, UNVAN FROM TBLSUBELER ORDER BY SUBE_KODU"
Do Until branches.EOF
    WScript.Echo "branch", branches.FieldByName("SUBE_KODU").AsInteger, branches.FieldByName("UNVAN").AsString
    branches.SonrakiK
Loop
