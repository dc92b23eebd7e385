' A work order from its saving to the production that it plans, and then its deletion.
MakeTables
Db.Run "INSERT INTO STOKDP (DEPO_KODU, DEPO_ISMI) VALUES (1, 'Plant'), (2, 'Store')"
Bought "AYAK", "2026-06-01", 20, 10
Bought "VIDA", "2026-06-01", 100, 0.5
Bought "TABLA", "2026-06-01", 5, 3
Db.Run "INSERT INTO TBLSTSABITEK (STOK_KODU) SELECT STOK_KODU FROM TBLSTSABIT"
' Lines are priced at their item's last entry.
Db.Run "UPDATE TBLURMPAR SET MAL_CINS1 = 'E'"
Set s = Login()

' Two tables, with a note for the floor.
Set order = NewWorkOrder(s, "MASA", 2)
order.IsEmriNo = "IE"
order.Aciklama = "Showroom"
order.kayitYeni
number = order.IsEmriNo
Assert.Equal number, "IE0000000000001"
Assert.Equal Db.Rows("SELECT HAM_KODU, MIKTAR FROM ISEMRIREC WHERE ISEMRINO = '" & number & "' ORDER BY INCKEYNO"), _
             "AYAK|4; TABLA|1; VIDA|8; VIDA|2"

' The production record takes the product and quantity of the order.
Set record = k.yeniUretim(s)
record.IsEmrindenGetir number
Assert.Equal record.UretSon_Mamul & " " & record.UretSon_Miktar, "MASA 2"
record.UretSon_FisNo = record.SonFisNumarasi("W")
record.UretSon_Tarih = #2026-06-15#
record.UretSon_Depo = 2
record.I_Yedek1 = 1
record.SonKayitNoAl = True
record.kayitYeni
record.kayitUretimSonu usdAktif, False, False

' The order's copy makes nothing on the way, since each level that planning makes has a work order of its own: the
' tops come from stock at 3. A table takes four legs at 10, a top and eight screws at 0.5: 47.
Assert.Equal Db.Rows("SELECT STOK_KODU, STHAR_GCKOD, STHAR_GCMIK, STHAR_NF, DEPO_KODU, STHAR_SIPNUM FROM TBLSTHAR" & _
                     " WHERE STHAR_HTUR = 'C' ORDER BY INCKEYNO"), _
             "AYAK|C|8|10|1|" & number & "; TABLA|C|2|3|1|" & number & "; VIDA|C|16|0.5|1|" & number & "; " & _
             "MASA|G|2|47|2|" & number
' The order is produced in full: no second record can be made of it.
Refused "record.IsEmrindenGetir number", 700, "İş emri ile üretilen miktar çok fazla"

' Deleting the order takes its recipe copy with it; what was produced for it stays in the books.
order.IsEmriNo = number
order.kayitSil
Assert.Equal Db.Row("SELECT COUNT(*) FROM ISEMRI") & " " & Db.Row("SELECT COUNT(*) FROM ISEMRIREC"), "0 0"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLSTHAR WHERE STHAR_SIPNUM = '" & number & "'"), "4"
