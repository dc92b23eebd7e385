Const ForReading = 1, ForWriting = 2, ForAppending = 8, TristateTrue = -1
Set fso = CreateObject("Scripting.FileSystemObject")
orders = fso.BuildPath(Scratch, "orders.csv")

Set out = fso.CreateTextFile(orders)
out.WriteLine "Müşteri;Tutar"
out.Write "Ada;12,5"
Assert.Equal Array(out.Line, out.Column), Array(2, 9)
out.Close
Set out = fso.OpenTextFile(orders, ForAppending)
out.WriteLine
out.WriteLine "Bora;7"
out.Close
Assert.Fails "out.WriteLine", 54

' Text is UTF-8: 16 bytes, 8, 1 and 7.
Assert.IsTrue fso.FileExists(orders) And Not fso.FolderExists(orders) And fso.FolderExists(Scratch)
Set file = fso.GetFile(orders)
Assert.Equal Array(file.Name, file.Path, file.Size, file.ParentFolder.Path), Array("orders.csv", orders, 32, Scratch)
Set stream = fso.OpenTextFile(orders)
Assert.Equal Array(stream.ReadLine, stream.ReadLine, stream.ReadLine), Array("Müşteri;Tutar", "Ada;12,5", "Bora;7")
Assert.IsTrue stream.AtEndOfStream
Assert.Fails "stream.Write ""x""", 54
Set stream = fso.OpenTextFile(orders, ForWriting)
stream.Write "replaced"
Set stream = Nothing
Assert.Equal fso.OpenTextFile(orders).ReadAll, "replaced"

' Unicode is UTF-16 after its byte order mark, which tells a stream of the default format too.
unicode = fso.BuildPath(Scratch, "unicode.txt")
fso.CreateTextFile(unicode, True, True).Write "Şükrü 😀"
Assert.Equal fso.GetFile(unicode).Size, 2 + 2 * 8
Assert.Equal fso.OpenTextFile(unicode, ForReading, False, TristateTrue).ReadAll, "Şükrü 😀"
Assert.Equal fso.OpenTextFile(unicode, ForReading, False, vbUseDefault).ReadAll, "Şükrü 😀"

missing = fso.BuildPath(Scratch, "missing")
Assert.Fails "fso.OpenTextFile missing", 53
Assert.Fails "fso.OpenTextFile fso.BuildPath(missing, ""a.txt""), ForWriting, True", 76
Assert.Fails "fso.CreateTextFile orders, False", 58
Assert.Fails "fso.OpenTextFile Scratch", 70
Assert.Fails "fso.OpenTextFile orders, 3", 5
Assert.Fails "fso.GetFile missing", 53
Assert.Fails "fso.GetFolder missing", 76
Assert.Fails "fso.CreateFolder Scratch", 58
Assert.Fails "fso.CreateFolder fso.BuildPath(missing, ""inner"")", 76

Set archive = fso.CreateFolder(fso.BuildPath(Scratch, "archive"))
fso.CopyFile orders, archive.Path & "/"
fso.CopyFile fso.BuildPath(Scratch, "*.txt"), archive.Path & "/"
fso.MoveFile fso.BuildPath(archive.Path, "orders.csv"), fso.BuildPath(archive.Path, "done.csv")
Assert.Fails "fso.MoveFile unicode, fso.BuildPath(archive.Path, ""done.csv"")", 58
Assert.Fails "fso.CopyFile unicode, fso.BuildPath(archive.Path, ""done.csv""), False", 58
Assert.Fails "fso.CopyFile missing, archive.Path & ""/""", 53
For Each item In archive.Files: listed = listed & item.Name & " ": Next
Assert.Equal listed, "done.csv unicode.txt "
Set folder = fso.GetFolder(Scratch)
Assert.Equal Array(folder.Files.Count, folder.SubFolders.Count, folder.SubFolders("archive").Name), Array(2, 1, "archive")
Assert.Equal folder.Files("orders.csv").Size, 8
fso.DeleteFile fso.BuildPath(archive.Path, "*")
Assert.Equal archive.Files.Count, 0
Assert.Fails "fso.DeleteFile fso.BuildPath(archive.Path, ""*.csv"")", 53
Assert.Fails "fso.DeleteFile orders & "".old""", 53

path = "/data/in/orders.2026.csv"
Assert.Equal Array(fso.GetFileName(path), fso.GetBaseName(path), fso.GetExtensionName(path), fso.GetParentFolderName(path)), _
    Array("orders.2026.csv", "orders.2026", "csv", "/data/in")
Assert.Equal Array(fso.GetFileName("/data/in/"), fso.GetParentFolderName("/data/in/"), fso.GetParentFolderName("/data"), _
    fso.GetParentFolderName("orders.csv"), fso.GetExtensionName("README")), Array("in", "/data", "/", "", "")
Assert.Equal Array(fso.BuildPath("/data", "in"), fso.BuildPath("/data/", "in")), Array("/data/in", "/data/in")
Set pattern = New RegExp
pattern.Pattern = "^rad[0-9A-F]{5}\.tmp$"
Assert.IsTrue pattern.Test(fso.GetTempName)
