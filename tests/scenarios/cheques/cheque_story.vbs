' Two cheques come in; one is endorsed to a supplier and the other sent for collection. Then all is taken back.
Dim nothingYet, received, endorsed
nothingYet = Books()

NewSlip csMCEK
Take "M001", 1000, 10
Take "M001", 3000, 31
paper.AS_C = "C"
paper.SC_ABORCLU = "Üçüncü Kişi"
Save ektCekSenAlma
Assert.Equal paper.SC_NO, No("C2")
Assert.Equal Db.Rows("SELECT SC_ALB_NO, SC_ABORCLU, SC_YERI, SC_SONDUR, GIRIS_BORDRO, DAY(SC_GIRTRH), DAY(SC_ODETRH), " & _
                     "KAYITYAPANKUL FROM MCEK ORDER BY SC_NO"), _
             No("A1") & "|Çınar Gıda Ltd. Şti.|P|B|E|15|25|PELVANTIS; " & No("A1") & "|Üçüncü Kişi|P|B|E|15|16|PELVANTIS"
Assert.Equal Db.Row("SELECT SIRA_NO, ALB_NO, VERB_NO FROM MCEKNO"), No("C3") & "|" & No("A2") & "|" & No("V1")
' (1000 * 10 + 3000 * 31) / 4000 is 25.75 days.
Assert.Equal Movements("CARI_KOD, BORC, ALACAK, ACIKLAMA, ODEME_GUNU, DAY(VADE_TARIHI), F9SC, HAREKET_TURU, ENT_REF_KEY"), _
             "M001|0|4000|ÇEKLERİNİZ|26|11|6|G|09A" & No("A1") & "M001"
Assert.Equal Ledger(), "101-01-001|4000; 120-01-001|-4000"
Assert.Equal Db.Rows("SELECT DISTINCT ACIKLAMA FROM MUHFIS"), "Çınar Gıda  ÇEK AL.NO:" & No("A1")
Assert.Equal Db.Row("SELECT CARISK, CCRISK, SARISK FROM CASABIT WHERE CARI_KOD = 'M001'"), "1000|3000|0"
received = Books()

NewSlip csMCEK
Give No("C1"), "S001"
Save ektCekSenVerme
Assert.Equal Db.Row("SELECT SC_YERI, SC_VERYCM, SC_VERB_NO, CIKIS_BORDRO, DAY(SC_CIKTRH) FROM MCEK WHERE TUTAR = 1000"), _
             "C|E|" & No("V1") & "|E|15"
Assert.Equal Movements("CARI_KOD, BORC, ALACAK, ACIKLAMA"), "M001|0|4000|ÇEKLERİNİZ; S001|1000|0|ÇEKLERİMİZ"
Assert.Equal Ledger(), "101-01-001|3000; 120-01-001|-4000; 320-01-001|1000"
endorsed = Books()

NewSlip csMCEK
Give No("C2"), "101-01-002"
Save ektCekSenTahsil
Assert.Equal Db.Row("SELECT SC_YERI, SC_VERYCM, SC_VERB_NO FROM MCEK WHERE TUTAR = 3000"), "T|H|" & No("V2")
Assert.Equal Ledger(), "101-01-002|3000; 120-01-001|-4000; 320-01-001|1000"
Assert.Equal Db.Row("SELECT COUNT(*) FROM CAHAR"), "2"

Assert.IsTrue slip.kayitOku(otAc, "SC_YERI = 'T'")
Assert.IsTrue slip.kayitOku(otIlk)
Assert.Equal slip.OkunanCS.SC_VERILENK & "|" & slip.OkunanCS.Tutar & "|" & CDbl(slip.OkunanCS.Yedek10), "101-01-002|3000|0"
Assert.IsFalse slip.kayitOku(otSonraki)

Assert.Fails "DeleteSlip csMCEK, Receiving, ""A1""", "portföyden çıkmış"
DeleteSlip csMCEK, Giving, "V2"
Assert.Equal Books(), endorsed
DeleteSlip csMCEK, Giving, "V1"
Assert.Equal Books(), received
DeleteSlip csMCEK, Receiving, "A1"
Assert.Equal Books(), nothingYet
