' K002 is tracked by serial numbers as it enters. Warehouse 1 takes them with its cells: the dispatch note has none.
Db.Run "UPDATE TBLPARAM SET YEDEK12 = 'E' UPDATE TBLDEPPARAM SET SERIFATURADAMI = 'E'" & _
       " UPDATE TBLSTSABIT SET GIRIS_SERI = 'E' WHERE STOK_KODU = 'K002'"
Set note = k.yeniFatura(Session(), ftAIrs)
note.Ust.CariKod = "S001"
note.Ust.FATIRS_NO = "A00000000000001"
With note.kalemYeni("K002")
    .STra_GCMIK = 6
    .STra_BF = 10
    .DEPO_KODU = 1
End With
note.kayitYeni
Set placing = Cells(ditYerlestirme, dbtAlisIrsaliyesi, "A00000000000001", "S001")
Set line = placing.Hareket(0)
Set movement = line.YeniHucreHareketKalem("R1")
movement.ZodMiktar = 4
Refused "placing.HareketleriIsle", 703, "Seri takibi yapılan stoklarda seri bilgisi girilmelidir."
movement.SeriEkle "SN1", "SN1-B", "Birinci", "", 2
movement.SeriEkle "SN2", "", "", "İkinci", 2
movement.ZodMiktar = 5
Refused "placing.HareketleriIsle", 703, "Seri - hareket miktarı uyumsuz."
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLDEPHAR"), "0"
movement.ZodMiktar = 4
placing.HareketleriIsle

' The rest of the line goes into the same cell with serial numbers of its own.
Set rest = line.YeniHucreHareketKalem("R1")
rest.ZodMiktar = 2
rest.SeriEkle "SN3", "", "", "", 2
placing.HareketleriIsle
Assert.Equal CellRows(), "R1|G|B|4|G|1; R1|G|B|2|G|1"
Assert.Equal Db.Rows("SELECT SERI_NO, ACIK1, ACIK2, ACIK3, MIKTAR, GCKOD, YEDEK1, STOK_KODU, DEPOKOD, STRA_INC" & _
                     " FROM TBLSERITRA ORDER BY SERI_NO"), _
             "SN1|SN1-B|Birinci||2|G|R1|K002|1|1; SN2|||İkinci|2|G|R1|K002|1|1; SN3||||2|G|R1|K002|1|1"

' K001 is not tracked: a serial number is refused.
SaveNote ftAIrs, "S001", "A00000000000002", "K001", 2, 1
Set placing = Cells(ditYerlestirme, dbtAlisIrsaliyesi, "A00000000000002", "S001")
Set movement = placing.Hareket(0).YeniHucreHareketKalem("R2")
movement.ZodMiktar = 2
movement.SeriEkle "SN3", "", "", "", 2
Refused "placing.HareketleriIsle", 703, "Seri takibi olmayan stoklarda seri bilgisi girilmemelidir."
Assert.Equal CellRows(), "R1|G|B|4|G|1; R1|G|B|2|G|1"
