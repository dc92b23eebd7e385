WScript.Echo "<" & WScript.Password & ">", Len(WScript.Password)
