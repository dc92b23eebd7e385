' usage: talvoren run needs_user.vbs USER
user = WScript.Arguments(0)
