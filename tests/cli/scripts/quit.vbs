Class Witness
    Sub Class_Terminate: WScript.Echo "terminated": End Sub
End Class

On Error Resume Next
Set kept = New Witness
WScript.Sleep 1
WScript.Echo "before"
WScript.Quit 7
WScript.Echo "after"
