' Logs in to the company DEMO as the user of the command line.
Set kernel = CreateObject("TalvorenX.Kernel")
Set company = kernel.yeniSirket(vtMSSQL, "DEMO", "sa", "", WScript.Arguments(0), WScript.Password, 0)
WScript.Echo company.Name
