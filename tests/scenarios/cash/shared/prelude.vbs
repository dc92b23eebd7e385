Db.AddSample
Db.Run "INSERT INTO TBLMUPLAN (HESAP_KODU, HS_ADI, AGM) VALUES ('100-01-002', 'İkinci kasa', 'M')"
Db.Run "INSERT INTO TBLKASAMAS (SUBE_KODU, KSMAS_KOD, MUH_KOD) VALUES (0, '01', '100-01-002')"

Dim s, kasa

Function Movement(tip, io, kod, tutar)
    Set Movement = k.yeniKasa(s)
    With Movement
        .KsMas_Kod = "00"
        .Tarih = #2026-06-15#
        .Tip = tip
        .IO = io
        .Kod = kod
        .Tutar = tutar
        .Aciklama = "Deneme"
    End With
End Function

Function Stored(condition)
    Set Stored = k.yeniKasa(s)
    Assert.IsTrue Stored.kayitOku(otAc, condition)
    Assert.IsTrue Stored.kayitOku(otIlk, "")
End Function

Sub Cancel(condition)
    Assert.IsTrue Stored(condition).KasaIslem(tkKasaIptal)
End Sub


Sub AssertEmptyBooks()
    Dim table
    For Each table In Array("TBLKASA", "TBLCAHAR", "TBLBNKHESTRA", "TBLMUHFIS", "TBLMUHMAS")
        Assert.Equal table & Db.Row("SELECT COUNT(*) FROM " & table), table & "0"
    Next
End Sub
