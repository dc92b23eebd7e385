' A table is made of its top, which is made on the way, four legs and eight screws; the top takes two screws more.
Db.Run "INSERT INTO STSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, OLCU_BR2, PAY_1, PAYDA_1, FORMUL_TOPLAMI) VALUES" & _
       " ('MASA', 'Table', 'AD', 'KOLI', 1, 4, 1), ('TABLA', 'Top', 'AD', NULL, 0, 0, 1)," & _
       " ('AYAK', 'Leg', 'AD', NULL, 0, 0, 1), ('VIDA', 'Screw', 'AD', NULL, 0, 0, 1)"
Db.Run "INSERT INTO ESNSTMAS (STOKKODU, OTOREC) VALUES ('MASA', 'H'), ('TABLA', 'E'), ('AYAK', 'H'), ('VIDA', 'H')"
Db.Run "INSERT INTO STOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO, C_YEDEK2) VALUES ('MASA', 'TABLA', 1, '10', 'H')," & _
       " ('MASA', 'AYAK', 4, '10', 'E'), ('MASA', 'VIDA', 8, '20', 'H'), ('TABLA', 'VIDA', 2, '10', 'H')"
Db.Run "INSERT INTO STOKDP (DEPO_KODU) VALUES (1)"
Db.Run "INSERT INTO URMSUBEDEPO (SUBEDEPO, SDKOD) VALUES (0, 0)"
Db.Run "UPDATE URMPAR SET REC_SAKLA = 'E'"
Set company = Login()
' Work orders keep the stock reserved for them.
Set session = k.yeniKavrinCore(company).Session.DataGlobal.Session
session.CustomPrm.Add "URETIM", "KONTROLSETMIKTAR", session.VeriTabaniAdi

' The recipes make MASA and TABLA products.
company.ReceteStokBaglantiOlustur
Assert.Equal Db.Rows("SELECT STOKKODU, MAMULMU, BILESENMI FROM ESNSTMAS ORDER BY STOKKODU"), _
             "AYAK|H|E; MASA|E|H; TABLA|E|E; VIDA|H|E"

' Three boxes of four tables, due in a week.
Set order = k.yeniIsEmri(company)
order.IsEmriNo = "IE"
order.StokKodu = "MASA"
order.Miktar = 3
order.Olcubr = 2
order.TeslimTarihi = #2026-06-22#
order.Yedek1 = "Kırmızı"
order.Aciklama = "For the fair"
order.kayitYeni
Assert.Equal order.IsEmriNo, "IE0000000000001"
Assert.Equal order.StokKodu, ""
Assert.Equal order.Miktar, 0
Assert.Equal order.TeslimTarihi, #2026-06-16#
Assert.Equal Db.Rows("SELECT ISEMRINO, STOK_KODU, MIKTAR, TARIH, TESLIM_TARIHI, YEDEK1, ACIKLAMA, ONAYTIPI FROM ISEMRI"), _
             "IE0000000000001|MASA|12|2026-06-15|2026-06-22|Kırmızı|For the fair|A"
Assert.Equal Db.Rows("SELECT ISEMRI FROM ISEMRIEK"), "IE0000000000001"
' Its own recipe: the table's level, and below the top's row the top's level.
Assert.Equal Db.Rows("SELECT INCKEYNO, UST_RECETE_ID, MAMUL_KODU, HAM_KODU, MIKTAR, OPNO, C_YEDEK2 FROM ISEMRIREC" & _
                     " WHERE ISEMRINO = 'IE0000000000001' ORDER BY INCKEYNO"), _
             "1|0|MASA|AYAK|4|10|E; 2|0|MASA|TABLA|1|10|H; 3|0|MASA|VIDA|8|20|H; 4|2|TABLA|VIDA|2|10|H"

' The same object numbers the next, and copies its recipe too.
order.IsEmriNo = "IE"
order.StokKodu = "TABLA"
order.Miktar = 5
order.kayitYeni
Assert.Equal order.IsEmriNo, "IE0000000000002"
Assert.Equal Db.Rows("SELECT UST_RECETE_ID, MAMUL_KODU, HAM_KODU, MIKTAR FROM ISEMRIREC" & _
                     " WHERE ISEMRINO = 'IE0000000000002'"), "0|TABLA|VIDA|2"

order.IsEmriNo = ""
order.StokKodu = "YOK"
Refused "order.kayitYeni", 700, "Stok kodu bulunamadı"
order.StokKodu = "VIDA"
Refused "order.kayitYeni", 700, "Stok bir mamul değil"
Refused "order.kayitDuzelt", 601, "Bu yöntem"
Refused "order.kayitOku otIlk", 601, "Bu yöntem"
Assert.Equal Db.Row("SELECT COUNT(*) FROM ISEMRI"), "2"

' Stock reserved for the first order that makes one table keeps the order.
Db.Run "INSERT INTO ISEMRISTOKBAKIYE (ISEMRINO, STOK_KODU, DEPO_KODU, REZERVE_MIKTAR) VALUES" & _
       " ('IE0000000000001', 'AYAK', 1, 4), ('IE0000000000001', 'TABLA', 1, 1)"
Db.Run "INSERT INTO TBLISEMRISTOKBAKIYE (ISEMRINO, STOK_KODU, DEPO_KODU, REZERVE_MIKTAR) VALUES" & _
       " ('IE0000000000001', 'VIDA', 1, 8)"
order.IsEmriNo = "IE0000000000001"
Refused "order.kayitSil", 700, "iş emri silinemez"
Assert.Equal Db.Row("SELECT COUNT(*) FROM ISEMRIREC WHERE ISEMRINO = 'IE0000000000001'"), "4"

' Seven screws make no table.
Db.Run "UPDATE TBLISEMRISTOKBAKIYE SET REZERVE_MIKTAR = 7 WHERE STOK_KODU = 'VIDA'"
order.IsEmriNo = "IE0000000000001"
order.kayitSil
Assert.Equal Db.Rows("SELECT ISEMRINO FROM ISEMRI"), "IE0000000000002"
Assert.Equal Db.Rows("SELECT DISTINCT ISEMRINO FROM ISEMRIREC"), "IE0000000000002"
order.IsEmriNo = "IE0000000000001"
Refused "order.kayitSil", 700, "İş emri bulunamadı"
order.IsEmriNo = ""
order.kayitSil
