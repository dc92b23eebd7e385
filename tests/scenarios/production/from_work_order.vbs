' Production for a work order: filled from it, held to its quantity, and checked again by the production library.
AddProduct
Bought "H1", "2026-01-05", 1000, 2
Db.Run "INSERT INTO TBLISEMRI (ISEMRINO, STOK_KODU, MIKTAR, ONCELIK, KAPALI, SIPARIS_NO, REVNO) VALUES" & _
       " ('000000000000007', 'P', 100, 3, 'H', 'SIP1', NULL), ('000000000000008', 'P', 5, 4, 'E', NULL, 'R8')"
Db.Run "INSERT INTO TBLSIPATRA (SUBE_KODU, STHAR_FTIRSIP, FISNO, STOK_KODU, EKALAN, EKALAN1) VALUES" & _
       " (0, '6', 'SIP1', 'P', 'Blue', 'Oak')"
Set s = Login()

Function ForOrder(slip, quantity)
    Dim record
    Set record = k.yeniUretim(s)
    record.IsEmrindenGetir "7"
    record.UretSon_FisNo = slip
    record.UretSon_Tarih = #2026-03-01#
    record.UretSon_Depo = 2
    record.I_Yedek1 = 1
    record.SonKayitNoAl = True
    If quantity >= 0 Then record.UretSon_Miktar = quantity
    Set ForOrder = record
End Function

Set record = k.yeniUretim(s)
Refused "record.IsEmrindenGetir "" """, 202, "İş emri numarası boş geçilemez"
Refused "record.IsEmrindenGetir ""8""", 401, "000000000000008 numaralı iş emri kayıt bilgisi okunamadı"

' A number of fewer digits finds the order, and the record takes what is left of it.
record.IsEmrindenGetir "7"
Assert.Equal record.UretSon_SipNo, "000000000000007"
Assert.Equal record.UretSon_Mamul, "P"
Assert.Equal record.UretSon_Miktar, 100
Assert.Equal record.Oncelik, 3
Assert.Equal record.S_Yedek1, ""

' Where the parameters say so, it takes the extra fields of its sales order's line.
Db.Run "UPDATE TBLURMPAR SET C_YEDEK9 = 'E'"
record.IsEmrindenGetir "7"
Assert.Equal record.S_Yedek1 & "/" & record.S_Yedek2, "Blue/Oak"

Set made = ForOrder("W1", 95)
made.kayitYeni
made.kayitUretimSonu usdAktif, False, False
Assert.Equal Db.Row("SELECT STHAR_GCMIK, STHAR_SIPNUM FROM TBLSTHAR WHERE STOK_KODU = 'P'"), "95|000000000000007"

' Without over-production the order's quantity is the limit.
Set more = ForOrder("W2", -1)
Assert.Equal more.UretSon_Miktar, 5
more.UretSon_Miktar = 6
Refused "more.kayitYeni", 700, "İşemri miktarından fazla üretim yapamazsınız!"

' With 10 percent allowed, 95 made and 15 more make 110; 16 would pass it.
Db.Run "UPDATE TBLURMPAR SET ISFAZLAURYAP = 'E', FAZLAURORAN = 10"
Set more = ForOrder("W2", 16)
Refused "more.kayitYeni", 700, "İşemri miktarından fazla üretim yapamazsınız!"
more.UretSon_Miktar = 15
more.kayitYeni
more.kayitUretimSonu usdAktif, False, False

' 15 percent over an order of 6 allow 6.9 to the last decimal, and no more.
Db.Run "INSERT INTO TBLISEMRI (ISEMRINO, STOK_KODU, MIKTAR, ONCELIK, KAPALI) VALUES ('000000000000006', 'P', 6, 0, 'H')"
Db.Run "UPDATE TBLURMPAR SET FAZLAURORAN = 15"
Set six = k.yeniUretim(s)
six.IsEmrindenGetir "6"
six.UretSon_FisNo = "W6"
six.UretSon_Tarih = #2026-03-01#
six.UretSon_Depo = 2
six.I_Yedek1 = 1
six.UretSon_Miktar = 6.91
Refused "six.kayitYeni", 700, "İşemri miktarından fazla üretim yapamazsınız!"
six.UretSon_Miktar = 6.9
six.kayitYeni
Assert.Equal Db.Row("SELECT URETSON_MIKTAR FROM TBLSTOKURS WHERE URETSON_FISNO = 'W6'"), "6.9"
Db.Run "UPDATE TBLURMPAR SET FAZLAURORAN = 10"

' Nothing is left of the order: 0 is offered and refused, and without over-production none at all.
Set done = ForOrder("W3", -1)
Assert.Equal done.UretSon_Miktar, 0
Refused "done.kayitYeni", 700, "Sıfır Üretim Yapılamaz!!"
Db.Run "UPDATE TBLURMPAR SET ISFAZLAURYAP = 'H'"
Refused "done.IsEmrindenGetir ""7""", 700, "İş emri ile üretilen miktar çok fazla"

' A closed order may be produced for where the parameters say so; the library holds its records to its quantity.
Db.Run "UPDATE TBLURMPAR SET C_YEDEK5 = 'E'"
Set closed = k.yeniUretim(s)
closed.IsEmrindenGetir "8"
Assert.Equal closed.UretSon_Miktar & "|" & closed.Oncelik & "|" & closed.SetNo, "5|4|R8"
Db.Run "INSERT INTO TBLSTOKURS (SUBE_KODU, URETSON_FISNO, URETSON_TARIH, URETSON_SIPNO, URETSON_DEPO, URETSON_MAMUL," & _
       " URETSON_MIKTAR, I_YEDEK1) VALUES (0, '000000000000009', '2026-03-02', '000000000000008', 2, 'P', 20, 1)"
Set range = CreateObject("TalvorenX.UretSonEnteg")
range.BasFisNo = "9"
Refused "closed.UretimSonuEntegre range", 700, "İşemri miktarından fazla üretim yapamazsınız!"
Assert.Equal Movements("000000000000009"), ""
