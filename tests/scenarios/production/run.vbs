' A production of 10 of the four-level product, priced by each kind of cost, posted again, and a recipe that
' contains itself refused.
AddProduct
Bought "H1", "2026-01-05", 40, 2
Used "H1", "2026-01-20", 20, 2
Bought "H1", "2026-02-05", 60, 5
Bought "H2", "2026-01-05", 100, 3
Bought "A4", "2026-01-05", 300, 1.5
Db.Run "UPDATE TBLSTSABIT SET GIRIS_SERI = 'E', SERI_GIR_OT = 'E', SERI_BASLANGIC = 'PR' WHERE STOK_KODU = 'P'"
Db.Run "UPDATE SERIPARAM SET SERIUZ = 6"
Db.Run "UPDATE TBLPARAM SET YEDEK12 = 'E'"
Set s = Login()

' H1 entered 40 at 2 and 60 at 5, and 20 left in between. 10 P take 20 H1 and 1 of fixed scrap; 10 Y, made of 30 H2
' and 10 Z, which are made of 100 A4 (10 for each 5 H4): a Z costs 100 x 1.5 / 10 = 15, a Y 3 x 3 + 15 = 24. A P takes
' 4 / 2 H1 and a tenth of the run's fixed scrap, and 2 / 2 Y: 2.1 H1 + 24, what the slip consumes for each P.
Sub Expect(slip, steel, product)
    Assert.Equal Movements(slip), "F|C|5|0|0|1|V; H1|C|21|1|" & steel & "|1|V; H2|C|30|0|3|1|V; A4|C|100|0|1.5|1|V; " & _
                 "Z|G|10|0|15|1|V; Z|C|10|0|15|1|V; Y|G|10|0|24|1|V; Y|C|10|0|24|1|V; P|G|10|0|" & product & "|2|U"
End Sub

' Slips of the series U are numbered from U00000000000001, as invoices are.
u1 = k.yeniUretim(s).SonFisNumarasi("U")
Assert.Equal u1, "U00000000000001"

' The running average: 20 left at 2 and 60 came at 5, 340 for 80.
Db.Run "UPDATE TBLURMPAR SET MAL_CINS1 = 'B'"
Set first = Produced(s, u1, #2026-03-01#, 10)
first.kayitUretimSonu usdAktif, False, False
Expect u1, "4.25", "32.925"
Assert.Equal Db.Row("SELECT C_YEDEK1, KAYIT_EDILSIN, BAKIYE_DEPO FROM TBLSTOKURS"), "NULL|1|0"

' The period's average of the entries: 380 for 100.
Db.Run "UPDATE TBLURMPAR SET MAL_CINS1 = 'A'"
u2 = first.SonFisNumarasi("U")
Assert.Equal u2, "U00000000000002"
Produced(s, u2, #2026-03-02#, 10).kayitUretimSonu usdAktif, False, False
Expect u2, "3.8", "31.98"

' The last entry's net price.
Db.Run "UPDATE TBLURMPAR SET MAL_CINS1 = 'E'"
u3 = first.SonFisNumarasi("U")
Set third = Produced(s, u3, #2026-03-03#, 10)
third.kayitFisNoIleUretimSonu u3, usdTum, False, False
Expect u3, "5", "34.5"
Assert.Equal Db.Row("SELECT BAKIYE_DEPO FROM TBLSTOKURS WHERE URETSON_FISNO = '" & u3 & "'"), "1"

' Each entry of P has its serial number.
Assert.Equal Db.Rows("SELECT H.FISNO, S.SERI_NO, S.MIKTAR FROM TBLSERITRA S JOIN TBLSTHAR H ON H.INCKEYNO = S.STRA_INC" & _
                     " ORDER BY H.FISNO"), u1 & "|PR0001|10; " & u2 & "|PR0002|10; " & u3 & "|PR0003|10"

' Posted again, the first slip replaces its movements, and the books are as they were.
Const Totals = "SELECT STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK, TOP_CIKIS_MIK, TOP_GIRIS_TUT, TOP_CIKIS_TUT FROM TBLSTOKPH ORDER BY 1, 2"
before = Db.Rows(Totals)
Db.Run "UPDATE TBLURMPAR SET MAL_CINS1 = 'B'"
first.kayitUretimSonu usdAktif, False, False
Expect u1, "4.25", "32.925"
Assert.Equal Db.Rows(Totals), before
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLSTHAR WHERE STHAR_HTUR = 'C'"), "27"
Assert.Equal Db.Row("SELECT SERI_NO FROM TBLSERITRA S JOIN TBLSTHAR H ON H.INCKEYNO = S.STRA_INC WHERE H.FISNO = '" & u1 & "'"), _
             "PR0004"

' A recipe that contains itself is refused, and its slip writes nothing.
Db.Run "INSERT INTO TBLSTSABIT (STOK_KODU, FORMUL_TOPLAMI) VALUES ('C1', 1), ('C2', 1)"
Db.Run "INSERT INTO TBLSTSABITEK (STOK_KODU) VALUES ('C1'), ('C2')"
Db.Run "INSERT INTO TBLESNSTMAS (STOKKODU, OTOREC, MAMULMU) VALUES ('C1', 'H', 'E'), ('C2', 'E', 'E')"
Db.Run "INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO) VALUES ('C1', 'C2', 1, '10'), ('C2', 'C1', 1, '10')"
' A series of digits, such as a movement with an empty slip number gets, takes a number that no slip has, each time.
Set cycle = k.yeniUretim(s)
cycle.UretSon_FisNo = cycle.SonFisNumarasi("0")
Assert.Equal cycle.UretSon_FisNo, "000000000000001"
cycle.UretSon_Mamul = "C1"
cycle.UretSon_Miktar = 1
cycle.SonKayitNoAl = True
cycle.kayitYeni
Assert.Equal cycle.SonFisNumarasi("0"), "000000000000002"
Refused "cycle.kayitUretimSonu usdAktif, False, False", 700, "C1 > C2 > C1"
Assert.Equal Movements("000000000000001"), ""

' A kit, a fictitious product, makes 1 P1 of 3 R1 and 2 P2 of 1 R2 for each kit. Two kits consume 6 R1 at 2 and 2 R2
' at 5, 12 and 10, for 2 P1 and 4 P2: each P1 enters at 6 and each P2 at 2.5, what the slip consumes for it.
Db.Run "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, ALIS_FIAT1, FIKTIF_MAM, FORMUL_TOPLAMI) VALUES" & _
       " ('KIT', 'Kit', 'AD', 0, 'E', 1), ('P1', 'Shelf', 'AD', 0, 'H', 1), ('P2', 'Bracket', 'AD', 0, 'H', 1)," & _
       " ('R1', 'Plank', 'AD', 9, 'H', 1), ('R2', 'Rod', 'AD', 9, 'H', 1)"
Db.Run "INSERT INTO TBLSTSABITEK (STOK_KODU) VALUES ('KIT'), ('P1'), ('P2'), ('R1'), ('R2')"
Db.Run "INSERT INTO TBLESNSTMAS (STOKKODU, OTOREC, MAMULMU, DEPO_KODU) VALUES ('KIT', 'H', 'E', 0)"
Db.Run "INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO, SARFEDILEN_MAMUL) VALUES" & _
       " ('KIT', 'URETIM', 1, '10', 'P1'), ('KIT', 'R1', 3, '10', 'P1'), ('KIT', 'URETIM', 2, '20', 'P2')," & _
       " ('KIT', 'R2', 1, '20', 'P2')"
Bought "R1", "2026-01-05", 10, 2
Bought "R2", "2026-01-05", 10, 5
Set kit = k.yeniUretim(s)
kit.UretSon_FisNo = kit.SonFisNumarasi("K")
Assert.Equal kit.UretSon_FisNo, "K00000000000001"
kit.UretSon_Tarih = #2026-03-04#
kit.UretSon_Mamul = "KIT"
kit.UretSon_Miktar = 2
kit.UretSon_Depo = 2
kit.I_Yedek1 = 1
kit.SonKayitNoAl = True
kit.kayitYeni
kit.kayitUretimSonu usdAktif, False, False
Assert.Equal Movements(kit.UretSon_FisNo), "R1|C|6|0|2|1|V; R2|C|2|0|5|1|V; P1|G|2|0|6|2|U; P2|G|4|0|2.5|2|U"
Assert.Equal Db.Rows("SELECT STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK, TOP_CIKIS_MIK, TOP_GIRIS_TUT, TOP_CIKIS_TUT" & _
                     " FROM TBLSTOKPH WHERE DEPO_KODU <> 0 AND STOK_KODU IN ('KIT', 'P1', 'P2', 'R1', 'R2') ORDER BY 1, 2"), _
             "P1|2|2|0|12|0; P2|2|4|0|10|0; R1|1|10|6|20|12; R2|1|10|2|50|10"

' A product of a kit may be made of a semi-finished product that is made on the way: 1 P3 of 1 S, S of 2 R1. S enters
' at the 4 of its R1 and is consumed at that; P3 enters at 4 too, and S's stock is as it was.
Db.Run "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, ALIS_FIAT1, FIKTIF_MAM, FORMUL_TOPLAMI) VALUES" & _
       " ('KIT2', 'Kit', 'AD', 0, 'E', 1), ('P3', 'Frame', 'AD', 0, 'H', 1), ('S', 'Side', 'AD', 0, 'H', 1)"
Db.Run "INSERT INTO TBLSTSABITEK (STOK_KODU) VALUES ('KIT2'), ('P3'), ('S')"
Db.Run "INSERT INTO TBLESNSTMAS (STOKKODU, OTOREC, MAMULMU, DEPO_KODU) VALUES ('KIT2', 'H', 'E', 0), ('S', 'E', 'E', 0)"
Db.Run "INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO, SARFEDILEN_MAMUL) VALUES" & _
       " ('KIT2', 'URETIM', 1, '10', 'P3'), ('KIT2', 'S', 1, '10', 'P3'), ('S', 'R1', 2, '10', NULL)"
Set kit = k.yeniUretim(s)
kit.UretSon_FisNo = kit.SonFisNumarasi("K")
kit.UretSon_Tarih = #2026-03-04#
kit.UretSon_Mamul = "KIT2"
kit.UretSon_Miktar = 1
kit.UretSon_Depo = 2
kit.I_Yedek1 = 1
kit.SonKayitNoAl = True
kit.kayitYeni
kit.kayitUretimSonu usdAktif, False, False
Assert.Equal Movements(kit.UretSon_FisNo), "R1|C|2|0|2|1|V; S|G|1|0|4|1|V; S|C|1|0|4|1|V; P3|G|1|0|4|2|U"
Assert.Equal Db.Rows("SELECT STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK, TOP_CIKIS_MIK, TOP_GIRIS_TUT, TOP_CIKIS_TUT" & _
                     " FROM TBLSTOKPH WHERE DEPO_KODU <> 0 AND STOK_KODU IN ('P3', 'S') ORDER BY 1, 2"), _
             "P3|2|1|0|4|0; S|1|1|1|4|4"
