' A cell takes only goods of the volume group of those that ever lay in it. K002 is now of V2.
Db.Run "UPDATE TBLDEPPARAM SET URUNHACIMKONTROLU = 'H', HUCREMALGRUBUKONT = 'E'" & _
       " UPDATE TBLSTSABIT SET S_YEDEK2 = 'V2' WHERE STOK_KODU = 'K002'"
Const volumeGroup = "Stoğun hacim grubu hücrenin hacim grubundan farklı."

' R3, whose own group is V2, takes K001 while it is empty; R1 takes K001.
SaveNote ftAIrs, "S001", "A00000000000001", "K001", 9, 1
Set placing = Cells(ditYerlestirme, dbtAlisIrsaliyesi, "A00000000000001", "S001")
placing.Hareket(0).YeniHucreHareketKalem("R3").ZodMiktar = 2
placing.Hareket(0).YeniHucreHareketKalem("R1").ZodMiktar = 7
placing.HareketleriIsle

' K002 is refused by R1 and R3; R2 never held anything.
SaveNote ftAIrs, "S001", "A00000000000002", "K002", 6, 1
Set placing = Cells(ditYerlestirme, dbtAlisIrsaliyesi, "A00000000000002", "S001")
Set line = placing.Hareket(0)
line.YeniHucreHareketKalem("R1").ZodMiktar = 1
line.YeniHucreHareketKalem("R3").ZodMiktar = 1
Refused "placing.HareketleriIsle", 703, volumeGroup
Assert.Equal Ubound(Split(k.SonKavrinHata.Detay, volumeGroup)), 2
line.HucreHareketSil 1
line.HucreHareketSil 0
line.YeniHucreHareketKalem("R2").ZodMiktar = 4
placing.HareketleriIsle

' Within the goods' group the cell's capacity of 10 counts the stock's own balance: K002 fills R2 to 10 at most.
line.YeniHucreHareketKalem("R2").ZodMiktar = 2
placing.HareketleriIsle
SaveNote ftAIrs, "S001", "A00000000000003", "K002", 5, 1
Set more = Cells(ditYerlestirme, dbtAlisIrsaliyesi, "A00000000000003", "S001")
more.Hareket(0).YeniHucreHareketKalem("R2").ZodMiktar = 5
Refused "more.HareketleriIsle", 703, "Hücrenin kapasitesi aşılıyor."
more.Hareket(0).HucreHareketSil 0
more.Hareket(0).YeniHucreHareketKalem("R2").ZodMiktar = 4
more.HareketleriIsle

' The two of K001 are picked from R3 again: the empty cell still refuses K002.
SaveNote ftSIrs, "M001", "A00000000000004", "K001", 2, 1
Set picking = Cells(ditToplama, dbtSatisIrsaliyesi, "A00000000000004", "M001")
picking.Hareket(0).YeniHucreHareketKalem("R3").ZodMiktar = 2
picking.HareketleriIsle
more.Hareket(0).YeniHucreHareketKalem("R3").ZodMiktar = 1
Refused "more.HareketleriIsle", 703, volumeGroup
Assert.Equal CellRows(), "R3|G|B|2|G|1; R1|G|B|7|G|1; R2|G|B|4|G|1; R2|G|B|2|G|1; R2|G|B|4|G|1; R3|C|B|2|C|1"
Assert.Equal Db.Row("SELECT SUM(CASE GC WHEN 'G' THEN NETMIKTAR ELSE -NETMIKTAR END) FROM TBLDEPHAR" & _
                    " WHERE HUCREKODU = 'R3'"), "0"
