' The question a script asks before it saves.
MsgBox "Fatura kaydedilsin mi?", vbYesNoCancel + vbQuestion, "Faturalar"
