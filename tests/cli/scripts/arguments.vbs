WScript.Echo WScript.Arguments.Count, "arguments"
For i = 0 To WScript.Arguments.Count - 1
    WScript.Echo "<" & WScript.Arguments(i) & ">"
Next
