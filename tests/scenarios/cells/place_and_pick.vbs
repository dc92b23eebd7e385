' 12 of K001 arrive in warehouse 1 and 3 in warehouse 2: only the first line goes into cells.
SaveNote ftAIrs, "S001", "A00000000000001", "K001", 12, 3
Set placing = Cells(ditYerlestirme, dbtAlisIrsaliyesi, "A00000000000001", "S001")
Assert.Equal placing.HareketAdedi, 1
Set line = placing.Hareket(0)
Assert.Equal line.StokKodu & "|" & line.Miktar & "|" & line.GirisDepoKodu & "|" & line.Yerlestirilen, "K001|12|1|0"

' Ten fill R1; R3 takes no V1; a second R1 row would pass its capacity. Both refusals fail the run together, each
' under its cell, and what passed stays written.
line.YeniHucreHareketKalem(" R1 ").ZodMiktar = 10
line.YeniHucreHareketKalem("R3").ZodMiktar = 1
line.YeniHucreHareketKalem("R1").ZodMiktar = 1
Refused "placing.HareketleriIsle", 703, "Kayıt yapılamayan hücre hareket listesi: " & vbCrLf & _
        "(Ikaz)Hücre : R3" & vbCrLf & "Stoğun hacim grubu hücrenin hacim grubundan farklı." & vbCrLf & _
        "(Ikaz)Hücre : R1" & vbCrLf & "Hücrenin kapasitesi aşılıyor."
Assert.Equal CellRows(), "R1|G|B|10|G|1"
Assert.Equal line.Yerlestirilen, 10

' The refused ones are taken back and the rest goes to R2, as a correction; the row already written is not written again.
line.HucreHareketSil 2
line.HucreHareketSil 1
Set rest = line.YeniHucreHareketKalem("R2")
rest.ZodMiktar = 2
rest.HareketTipi = dhtDuzeltme
Assert.Equal rest.HucreKodu & "|" & rest.DepoFisNumarasi & "|" & rest.HareketTipi, "R2|A00000000000001|1"
placing.HareketleriIsle
Assert.Equal CellRows(), "R1|G|B|10|G|1; R2|G|D|2|G|1"
Refused "line.HucreHareketSil 5", 401, "Indeks hücre hareket sayısından büyük."
Refused "placing.Hareket(1)", 206, "Indeks hareket sayısından büyük."

' 4 of K001 are sold from warehouse 1 and picked: R2 holds only 2 of them.
SaveNote ftSIrs, "M001", "A00000000000002", "K001", 4, 1
Set picking = Cells(ditToplama, dbtSatisIrsaliyesi, "A00000000000002", "M001")
Set sold = picking.Hareket(0)
sold.YeniHucreHareketKalem("R2").ZodMiktar = 3
Refused "picking.HareketleriIsle", 703, "Kayıt yapılamayan hücre hareket listesi"
sold.HucreHareketSil 0
sold.YeniHucreHareketKalem("R1").ZodMiktar = 4
picking.HareketleriIsle
Assert.Equal CellRows(), "R1|G|B|10|G|1; R2|G|D|2|G|1; R1|C|B|4|C|1"
Assert.Equal Db.Row("SELECT SUM(CASE GC WHEN 'G' THEN NETMIKTAR ELSE -NETMIKTAR END) FROM TBLDEPHAR" & _
                    " WHERE HUCREKODU = 'R1'"), "6"

' A production-end slip takes no account.
Refused "k.yeniDinamikDepo(Session(), ditYerlestirme, dbtUretim).CariKodu = ""S001""", 203, _
        "ilgili belge için cari kodu ataması yapılamaz."
