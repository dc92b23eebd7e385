' Placing needs the right to add in module 33, program 5: without it nothing is written.
SaveNote ftAIrs, "S001", "A00000000000001", "K001", 5, 1
DemoteAdmin
Set clerk = k.yeniDinamikDepo(Login(), ditYerlestirme, dbtAlisIrsaliyesi)
clerk.BelgeNumarasi = "A00000000000001"
clerk.CariKodu = "S001"
clerk.KalemleriHazirla
clerk.Hareket(0).YeniHucreHareketKalem("R1").ZodMiktar = 5
Refused "clerk.HareketleriIsle", 301, "haklarınız yetersiz"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLDEPHAR"), "0"

Grant 33, 5, "I"
Set clerk = k.yeniDinamikDepo(Login(), ditYerlestirme, dbtAlisIrsaliyesi)
clerk.BelgeNumarasi = "A00000000000001"
clerk.CariKodu = "S001"
clerk.KalemleriHazirla
clerk.Hareket(0).YeniHucreHareketKalem("R1").ZodMiktar = 5
clerk.HareketleriIsle
Assert.Equal CellRows(), "R1|G|B|5|G|1"
