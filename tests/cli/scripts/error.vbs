Function Share(amount, parts)
    Share = amount / parts
End Function

WScript.Echo "before"
WScript.Echo Share(1, 0)
