' Invoices and miscellaneous entries, which go to ledger accounts.
Set s = Login()

Sub Posts(io, kod, tutar, rate, included, expected)
    Set kasa = Movement("F", io, kod, tutar)
    kasa.Kdv_Oran = rate
    kasa.Kdv_Dahil = included
    Assert.IsTrue kasa.KasaIslem(tkFaturaKayit)
    Assert.Equal kasa.Cari_Muh, "M"
    Assert.Equal Ledger(), expected
    Cancel "TIP = 'F'"
    AssertEmptyBooks
End Sub

Posts "G", "600-01-001", 120, 20, "E", "100-01-001|120; 391-01-001|-20; 600-01-001|-100"
Posts "C", "770-01-001", 110, 10, "", "100-01-001|-110; 191-01-002|10; 770-01-001|100"
Posts "G", "600-01-001", 120, 20, "H", "100-01-001|144; 391-01-001|-24; 600-01-001|-120"
Posts "G", "600-01-001", 50, 0, "E", "100-01-001|50; 600-01-001|-50"
' 0.125 and 0.025 would both be rounded up.
Posts "G", "600-01-001", 0.15, 20, "E", "100-01-001|0.15; 391-01-001|-0.02; 600-01-001|-0.13"

Set kasa = Movement("F", "C", "770-01-001", 118)
kasa.Kdv_Oran = 18
Refused "kasa.KasaIslem tkFaturaKayit", 500, "Kasa fatura kaydı yapılırken hata oluştu"
AssertEmptyBooks

' Nothing of the failed entry is posted with the next.
kasa.Tip = "M"
Assert.IsTrue kasa.KasaIslem(tkMuhtelif)
Assert.Equal Ledger(), "100-01-001|-118; 770-01-001|118"
Cancel "TIP = 'M'"
AssertEmptyBooks
