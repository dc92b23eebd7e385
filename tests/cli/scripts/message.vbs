WScript.Echo "before"
MsgBox "Kaydedildi"
