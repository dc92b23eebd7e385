SaveDocument ftSFat, "M001", 1, "K001", 1, 100
DemoteAdmin
Grant 1, 1, "D"
Set company = Login()

Set f = NewDocument(ftSFat, "M001", 1)
Refused "f.OkuUst No(1), ""M001""", 301, "haklarınız yetersiz"
Refused "f.OkuKalem", 301, "haklarınız yetersiz"
Refused "f.kayitYeni", 301, "haklarınız yetersiz"

' One that is in the ledger takes a further right, however it is deleted.
Refused "f.kayitSil", 700, "Muhasebeleşmiş Belge"
Refused "NewDocument(ftSFat, ""M001"", 1).IrsaliyeBagliFaturaSil", 700, "Muhasebeleşmiş Belge"
Assert.Equal Headers(), "1|01|M001|120"
