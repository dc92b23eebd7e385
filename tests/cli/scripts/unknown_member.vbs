Set kernel = CreateObject("TalvorenX.Kernel")
kernel.Nope
