' Cash is paid into the bank.
Db.Run "INSERT INTO TBLKASANUM (KSMAS_KOD, IO, TIP) VALUES ('00', 'C', 'B')"
Set s = Login()
Set kasa = Movement("B", "C", "BNK01", 500)
kasa.Fisno = "B7"
kasa.BankaEfektifTarih = #2026-06-16#
kasa.BankaAciklama = "Yatırılan"
Assert.IsTrue kasa.KasaIslem(tkBankaHareket)
Assert.Equal kasa.Update_Kodu, ""
Assert.Equal Db.Row("SELECT FISNO FROM TBLKASANUM"), "B7"
Assert.Equal Db.Rows("SELECT KAVHESKODU, HARTURU, BA, TUTAR, DAY(VADETARIH), ACIKLAMA, BELGENO, ENTEGREFKEY FROM TBLBNKHESTRA"), _
    "BNK01|4|B|500|16|Yatırılan|B7|06BC26061510:00:00 1"
Assert.Equal Ledger(), "100-01-001|-500; 102-01-001|500"
Cancel "TIP = 'B'"
AssertEmptyBooks

Sub RefusedWith(change, code, text)
    Db.Run "UPDATE TBLBNKHESSABIT SET " & change
    Refused "kasa.KasaIslem tkBankaHareket", code, text
End Sub
RefusedWith "FAIZDEGVAR = 'H'", 500, "Kasa banka hareketi kaydedilirken hata oluştu"
RefusedWith "DOVIZTIPI = 1", 203, "Banka hesabı ile kasa doviz tipleri uyumsuz."
RefusedWith "HESAPTIPI = 5", 700, "Hesap tipi uyumsuz."
RefusedWith "KILIT = 'E'", 700, "Banka hesap kodu kilitli."
RefusedWith "KAVHESKODU = 'X'", 401, "İlgili banka kodu tanımsız."
AssertEmptyBooks
