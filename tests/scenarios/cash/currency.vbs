' A box that is kept in dollars.
Db.Run "UPDATE TBLPARAM SET DOVIZ_TAKIBI = 'E'"
Db.Run "UPDATE TBLKASAMAS SET DOVIZLI = 'E', DOVIZTIPI = 1 WHERE KSMAS_KOD = '00'"
Db.Run "UPDATE TBLCASABIT SET DOVIZLIMI = 'E', DOVIZ_TIPI = 2 WHERE CARI_KOD = 'M002'"
Set s = Login()
Set kasa = Movement("C", "G", "M002", 400)
Refused "kasa.KasaIslem tkCariOdeme", 203, "Döviz tutarı sıfırdan büyük olmalıdır"
kasa.DovizTut = 10
Refused "kasa.KasaIslem tkCariOdeme", 203, "Cari ile kasa doviz tipleri uyumsuz."
kasa.Kod = "M001"
kasa.KasaIslem tkCariOdeme
Assert.Equal Db.Row("SELECT DOVIZ_TURU, DOVIZ_TUTAR FROM TBLCAHAR"), "1|10"
Assert.Equal Db.Rows("SELECT HES_KOD, DOVIZTIP, DOVIZTUT FROM TBLMUHFIS ORDER BY HES_KOD"), "100-01-001|1|10; 120-01-001|1|10"
Cancel "DOVIZTIPI = 1"
AssertEmptyBooks
