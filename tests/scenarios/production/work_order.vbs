' Tables and their recipes, and a warehouse that production draws on.
MakeTables
Db.Run "INSERT INTO STOKDP (DEPO_KODU) VALUES (1)"
Db.Run "INSERT INTO URMSUBEDEPO (SUBEDEPO, SDKOD) VALUES (0, 0)"
Set company = Login()
' Work orders keep the stock reserved for them.
Set session = k.yeniKavrinCore(company).Session.DataGlobal.Session
session.CustomPrm.Add "URETIM", "KONTROLSETMIKTAR", session.VeriTabaniAdi

' The recipes make MASA and TABLA products, and nothing else.
Db.Run "UPDATE ESNSTMAS SET MAMULMU = 'E', BILESENMI = 'H'"
company.ReceteStokBaglantiOlustur
Assert.Equal Db.Rows("SELECT STOKKODU, MAMULMU, BILESENMI FROM ESNSTMAS ORDER BY STOKKODU"), _
             "AYAK|H|E; MASA|E|H; TABLA|E|E; VIDA|H|E"

' Three boxes of four tables, due in a week.
Set order = NewWorkOrder(company, "MASA", 3)
order.IsEmriNo = "IE"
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
