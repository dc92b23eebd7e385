SetParameters "SIPHERTES = 'E'"

Sub AddOrdered(order, item, quantity, day)
    With AddLine(order, item, quantity, 10)
        .Irsaliyetar = day
        .STra_testar = day
    End With
End Sub

Set old = NewDocument(ftSSip, "M001", 1)
AddOrdered old, "K005", 1, #2026-06-20#
AddOrdered old, "K003", 10, #2026-07-10#
old.kayitYeni

Set note = NewDocument(ftSIrs, "M001", 1)
With AddLine(note, "K003", 4, 10)
    .STra_SIPNUM = No(1)
    .STra_SIPKONT = 2
End With
note.kayitYeni

Set revision = NewDocument(ftSSip, "M001", 2)
Refused "revision.SiparisRevizyon No(1), 0", 203, "tarih geçersiz"
Refused "revision.SiparisRevizyon No(1), #2026-07-01#", 204, "kalem bilgisi bulunamadı"
AddOrdered revision, "K003", 15, #2026-07-10#
AddOrdered revision, "K001", 2, #2026-08-01#
Refused "revision.SiparisRevizyon No(9), #2026-07-01#", 401, "sipariş bilgisi bulunamadı"
revision.SiparisRevizyon No(1), #2026-07-01#

' The line before the date stays; the other moves with its delivery.
Assert.Equal Db.Rows("SELECT RIGHT(FISNO, 1), STRA_SIPKONT, STOK_KODU, STHAR_GCMIK, FIRMA_DOVTUT, STHAR_HTUR" & _
                     " FROM TBLSIPATRA ORDER BY 1, 2"), _
             "1|1|K005|1|0|H; 1|2|K003|10|0|K; 2|2|K003|15|4|H; 2|3|K001|2|0|H"
Assert.Equal Loaded(ftSSip, "M001", 2).Ust.GENELTOPLAM, 189

Loaded(ftSSip, "M001", 1).Siparis2IrsFat NewDocument(ftSIrs, "M001", 2)
Assert.Equal Db.Rows("SELECT STOK_KODU FROM TBLSTHAR WHERE FISNO = '" & No(2) & "'"), "K005"
