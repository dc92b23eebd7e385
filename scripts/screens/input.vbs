' The text a script asks for, with what it proposes.
InputBox "Sevk edilecek şehir", "Sevk", "Ankara"
