' The command line was: first /verbose /to:out.csv /tmp/orders.csv
Set arguments = WScript.Arguments
Assert.Equal Array(arguments.Count, arguments(0), arguments.Item(3), arguments.Length), Array(4, "first", "/tmp/orders.csv", 4)
Assert.Equal Array(arguments.Named.Count, arguments.Named("TO"), arguments.Named.Exists("verbose")), Array(2, "out.csv", True)
Assert.IsTrue IsEmpty(arguments.Named("verbose")) And IsEmpty(arguments.Named("missing"))
Assert.IsFalse arguments.Named.Exists("tmp")
Assert.Equal Array(arguments.Unnamed.Count, arguments.Unnamed(0), arguments.Unnamed(1)), Array(2, "first", "/tmp/orders.csv")
For Each name In arguments.Named: names = names & name & " ": Next
Assert.Equal names, "verbose to "

Assert.Equal WScript.ScriptName, "wscript.vbs"
Assert.Equal Left(WScript.ScriptFullName, 1) & Right(WScript.ScriptFullName, 17), "//host/wscript.vbs"

' The standard input was: Ada; CR LF Borğa;7 CR Can LF last
Set stdIn = WScript.StdIn
Assert.Equal Array(stdIn.ReadLine, stdIn.Line, stdIn.AtEndOfLine), Array("Ada;", 2, False)
Assert.Equal Array(stdIn.Read(4), stdIn.Column), Array("Borğ", 5)
stdIn.SkipLine
Assert.Equal Array(stdIn.ReadLine, stdIn.Line), Array("Can", 4)
Assert.Equal Array(stdIn.AtEndOfStream, stdIn.ReadAll, stdIn.AtEndOfStream), Array(False, "last", True)
Assert.Fails "stdIn.ReadLine", 62
Assert.Fails "stdIn.Write ""x""", 54
Assert.Fails "WScript.StdOut.ReadLine", 54

Assert.Equal TypeName(WScript.CreateObject("Scripting.Dictionary")), "Dictionary"
Assert.Fails "Set shell = CreateObject(""WScript.Shell"")", 429
