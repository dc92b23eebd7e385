Db.Run "INSERT INTO STSABIT (STOK_KODU) VALUES ('K1')"
Db.Run "INSERT INTO STOKDP (DEPO_KODU, S_YEDEK2) VALUES (1, 'G'), (2, 'G'), (3, NULL)"
Db.Run "INSERT INTO STHAR (STOK_KODU, DEPO_KODU, YAPKOD, STHAR_GCKOD, STHAR_GCMIK, STHAR_NF) VALUES" & _
       " ('K1', 1, NULL, 'G', 10, 2), ('K1', 2, NULL, 'G', 5, 3), ('K1', 3, NULL, 'C', 4, 9), ('K1', 0, 'MAVI', 'G', 7, 1)"
Set company = Login()

' A group shares its quantities, not its amounts.
Set totals = k.yeniStokBakiye(company, "K1", 1, "")
Assert.Equal totals.Top_Giris_Mik, 15
Assert.Equal totals.Top_Giris_Tut, 20
Assert.Equal k.yeniStokBakiye(company, "K1", 0, "").Top_Cikis_Tut, 36
Assert.Equal k.yeniStokBakiye(company, "K1", 0, "MAVI").Top_Giris_Mik, 7
Assert.Equal k.yeniStokBakiye(company, "YOK", 1, "").Top_Giris_Mik, 0
Refused "k.yeniStokBakiye company, "" "", 0, """"", 202, "Stok kodu boş geçilemez"
Refused "totals.kayitOku otAc", 601, "Bu yöntem"
Refused "totals.getirAktifNDS ndsMiktar", 601, "Bu yöntem"
Assert.Fails "totals.DEPO_KODU = 40000", "Range check error"

totals.DEPO_KODU = 3
Assert.Equal company.Bakiye_Getir(totals), 0
Assert.Equal totals.Top_Cikis_Mik, 4
totals.DEPO_KODU = 9
Refused "company.Bakiye_Getir totals", 500, "kayıt bulunamadı"

' A branch reads its own totals.
Db.Run "INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, MERKEZMI) VALUES (1, 1, 'H')"
Db.Run "SELECT * INTO #P FROM TBLPARAM UPDATE #P SET SUBE_KODU = 1 INSERT INTO TBLPARAM SELECT * FROM #P"
Db.Run "SELECT * INTO #K FROM TBLKULLANP UPDATE #K SET SUBE_KODU = 1 INSERT INTO TBLKULLANP SELECT * FROM #K"
Db.Run "SELECT * INTO #R FROM TBLKULPARAM UPDATE #R SET SUBE_KODU = 1 INSERT INTO TBLKULPARAM SELECT * FROM #R"
Db.Run "INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, STHAR_GCKOD, STHAR_GCMIK) VALUES ('K1', 1, 'G', 33)"
Set branch = k.yeniSirket(vtMSSQL, "DEMO", "sa", "", "ADMIN", AdminPassword, 1)
Assert.Equal k.yeniStokBakiye(branch, "K1", 0, "").Top_Giris_Mik, 33

' The closing check of the books sees that the rebuild mends them.
Db.Run "UPDATE STOKPH SET TOP_GIRIS_MIK = 999 WHERE SUBE_KODU = 0"
Refused "company.StokHareketKontrol ""YOK"", """"", 401, "başlangıç stok kodu giriniz: YOK"
Refused "company.StokHareketKontrol """", ""YOK""", 401, "bitiş stok kodu giriniz: YOK"
company.StokHareketKontrol "K1", ""

DemoteAdmin
Grant 4, 96, "QIU"
Set clerk = Login()
Refused "clerk.StokHareketKontrol """", """"", 301, "haklarınız yetersiz"
