' A completion that fails writes nothing, and can be tried again.
Set s = Login()
Set d = k.yeniDekomas(s)
d.Seri_No = "A"
Refused "d.Tamamla", 700, "hiç kalem bulunmadığı için"
Refused "d.TumKalemleriSil", 700, "BelgeGetir ile dekont belgesini okumadan"
Refused "d.kayitYeni", 704, "kayitYeni yerine Tamamla"

Dim last
Add d, dekMuhasebe, "770-01-001", "B", 0.1
Add d, dekMuhasebe, "656-01-001", "B", 0.2
Set last = Add(d, dekCari, "S001", "A", 0.31)
Refused "d.Kalem 3", 401, "dekont kalemi bulunamadı."
Refused "d.kalemSil -1", 401, "silinecek dekont bulunamadı."
Refused "d.Tamamla", 700, "Dekont belgesi bakiye verdiği için tamamlanamaz."
Refused "d.Tamamla", 700, "Bakiye : -0,01"
Assert.Equal d.Dekont_No, 0
last.Tutar = 0.3
last.Tarih = #2026-06-14#
Refused "d.Tamamla", 700, "Kalemlerin tarihi aynı olmalıdır!"
last.Tarih = #2026-06-15#
last.C_M = "X"
Refused "d.Tamamla", 700, "C_M sahasının değeri geçersiz"
last.C_M = "C"
Db.Run "UPDATE TBLCASABIT SET M_KOD = NULL WHERE CARI_KOD = 'S001'"
Refused "d.Tamamla", 700, "Dekont tamamlanırken hata oluştu "
AssertNothingStored
' Nor when the client keeps the transactions and has none open: no half a document is left.
d.TransactSupport = False
Refused "d.Tamamla", 700, "Dekont tamamlanırken hata oluştu "
AssertNothingStored
d.TransactSupport = True

' 0.1 and 0.2 balance 0.3.
last.Kod = "S002"
d.Tamamla
Assert.Equal Ledger(), "320-01-001|-0.3; 656-01-001|0.2; 770-01-001|0.1"

' A voucher that was entered line by line has no header row, and must not get that of the one before.
NewLine("C", "M001", "B", 5).CDekont doEkle
d.BelgeGetir "A", 1
d.BelgeGetir "A", 2
Assert.Equal d.Dekont_No & "|" & d.Muh, "2|0"
Add d, dekBanka, "BNK01", "A", 5
d.Dekont_No = 1
Refused "d.Tamamla", 700, "serisi ve numarası değiştirilemez."
d.Dekont_No = 2
d.Tamamla
Assert.Equal Ledger(), "102-01-001|-5; 120-01-001|5; 320-01-001|-0.3; 656-01-001|0.2; 770-01-001|0.1"
Refused "d.BelgeGetir ""A' OR ''='"", 1", 401, "Verdiğiniz seri-dekont noya sahip dekont bulunamadı."

Set d = k.yeniDekont(s)
Refused "d.IhracatKapat Nothing", 104, "Geçersiz ihracat kapatma parametresi."
Refused "d.IhracatKapat CreateObject(""TalvorenX.IhracatKapatmaBilgi"")", 700, "İhracat referans numarası boş geçilemez."
