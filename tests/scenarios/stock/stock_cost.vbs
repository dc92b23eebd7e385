' The stock cost run of March: in 100 at 10, in 200 at 13, out 150, in 100 at 18, out 100; the issues are sold at 20.
Db.Run "UPDATE TBLLOGPARAM SET LOGTUTULSUN = 1"
Db.Run "INSERT INTO TBLSTSABIT (STOK_KODU, GRUP_KODU) VALUES ('S1', 'G1'), ('S2', 'G2')"
Db.Run "INSERT INTO TBLSTSABITEK (STOK_KODU, TUR, BIRIM_MALIYET) VALUES ('S1', 'T', 0), ('S2', 'T', 7)"
Sub Move(day, direction, quantity, price)
    Db.Run "INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_TARIH, STHAR_HTUR, STHAR_GCKOD, STHAR_GCMIK, " & _
           "STHAR_BF, STHAR_NF) VALUES (0, 'S1', '2026-03-" & day & "', 'J', '" & direction & "', " & quantity & _
           ", " & price & ", " & price & ")"
End Sub
Move "02", "G", 100, 10 : Move "05", "G", 200, 13 : Move "10", "C", 150, 20 : Move "15", "G", 100, 18
Move "20", "C", 100, 20

Function Costs()
    Costs = Db.Rows("SELECT STHAR_IAF FROM TBLSTHAR WHERE STHAR_GCKOD = 'C' ORDER BY INCKEYNO") & " / " & _
            Db.Rows("SELECT ROUND(BIRIM_MALIYET, 4) FROM TBLSTSABITEK ORDER BY STOK_KODU")
End Function

' An unknown kind is the cost-accounting run, which refuses its defaults: no general phase.
Set s = Login()
Set accounting = k.yeniMaliyet(s, 9)
Assert.Equal Array(accounting.GenelSafhaSayisi, accounting.HazirlikYapilacak, accounting.Message), Array(0, False, "")
accounting.FarkMahsupOlusturulacak = True : accounting.YillikIslemYapilacak = False
Assert.Equal accounting.FarkMahsupOlusturulacak, False
Assert.Fails "accounting.Calistir", "Genel safha sayısı 1 ile 10 arasında olmalı"

Set c = k.yeniMaliyet(s, mtStokMaliyet)
Assert.Equal Array(c.DonguSayisi, c.MaliyetTipi, c.TurKisitlamasi, c.ShowMessageAfterExecute, c.Message, _
                   c.MaliyetMerkezSubeKodu, CDbl(c.BasTarih) < CDbl(c.BitTarih)), Array(0, 0, tkHepsi, True, "", "0", True)

' Each progress text reaches the handler, which reads it through Message; it can also end the run.
Dim heard, failAt
Sub Cost_OnInfo()
    heard = heard & "[" & c.Message & "]"
    If failAt > 0 And UBound(Split(heard, "][")) + 1 = failAt Then Err.Raise 5, , "Stopped by the handler"
End Sub
WScript.ConnectObject c, "Cost_"

' Without a cycle nothing is costed; a handler that stops the run leaves the books as they were.
c.BasTarih = #2026-03-01# : c.BitTarih = #2026-03-31# : c.ShowMessageAfterExecute = False
c.Calistir
Assert.Equal Array(Costs(), heard), Array("0; 0 / 0; 7", "[]")
c.DonguSayisi = 1 : failAt = 2 : heard = ""
Assert.Fails "c.Calistir", "Stopped by the handler"
Assert.Equal Costs(), "0; 0 / 0; 7"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLINTERNALLOG WHERE NESNE_ADI = 'STHAR' AND KAYIT LIKE " & _
                    "'%TAMAMLANAMADI%Stopped by the handler%'"), "1"

' A clause without WHERE is ignored; one with it keeps the items of STOKANA that it names.
failAt = 0 : heard = ""
c.SQLWhereCaluse = "STOK_KODU = 'S2'"
c.StokKodu = "S2"
c.Calistir
Assert.Equal Costs(), "0; 0 / 0; 0"
c.StokKodu = "" : c.SQLWhereCaluse = "WHERE STOK_KODU = 'S1'"
c.Calistir
Assert.Equal Array(Costs(), heard), Array("13.5; 13.5 / 13.5; 0", "[Döngü 1 - maliyet hesaplanıyor, şube 0][][Döngü 1 - maliyet hesaplanıyor, şube 0][]")

' FIFO is the company's method once its stock parameters say so.
Db.Run "UPDATE TBLSTOKPARAM SET C_YEDEK3 = 'F'"
Set fifo = k.yeniMaliyet(s, mtStokMaliyet)
Assert.Equal fifo.MaliyetTipi, 1
fifo.BasTarih = #2026-03-01# : fifo.BitTarih = #2026-03-31# : fifo.DonguSayisi = 1 : fifo.GrupKodu = "G1"
fifo.Calistir
Assert.Equal Costs(), "11; 13 / 16.3333; 0"

' A return to the supplier leaves at its own price, out of the layer of its purchase, in either order; one at a price
' that no layer holds leaves the difference with the stock that stays, as the average does. February is costed.
Sub Layered(item, moves)
    Db.Run "INSERT INTO TBLSTSABIT (STOK_KODU, GRUP_KODU) VALUES ('" & item & "', '" & item & "')"
    Db.Run "INSERT INTO TBLSTSABITEK (STOK_KODU, TUR) VALUES ('" & item & "', 'T')"
    For Each line In Split(moves, ", ")
        m = Split(line)
        Db.Run "INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, " & _
               "STHAR_BF, STHAR_NF) VALUES (0, '" & item & "', '2026-" & m(0) & "', '" & m(1) & "', '" & m(2) & _
               "', " & m(3) & ", " & m(4) & ", " & m(4) & ")"
    Next
End Sub
For Each layering In Array( _
        Array("F", "R1", "01-05 G J 100 10, 02-02 G J 50 16, 02-03 C L 10 16, 02-06 C J 70 20", "16; 10 / 13.4286"), _
        Array("L", "R2", "01-05 G J 100 10, 02-02 G J 50 16, 02-03 G J 20 12, 02-04 C L 10 16, 02-06 C J 70 20", _
              "16; 14 / 10"), _
        Array("F", "R3", "01-05 G J 100 10, 02-03 C L 10 12, 02-06 C J 30 20", "12; 9.7778 / 9.7778"))
    Layered layering(1), layering(2)
    Db.Run "UPDATE TBLSTOKPARAM SET C_YEDEK3 = '" & layering(0) & "'"
    Set run = k.yeniMaliyet(s, mtStokMaliyet)
    run.BasTarih = #2026-02-01# : run.BitTarih = #2026-02-28# : run.DonguSayisi = 1 : run.GrupKodu = layering(1)
    run.ShowMessageAfterExecute = False
    run.Calistir
    Assert.Equal Db.Rows("SELECT ROUND(STHAR_IAF, 4) FROM TBLSTHAR WHERE STOK_KODU = '" & layering(1) & _
                         "' AND STHAR_GCKOD = 'C' ORDER BY INCKEYNO") & " / " & _
                 Db.Row("SELECT ROUND(BIRIM_MALIYET, 4) FROM TBLSTSABITEK WHERE STOK_KODU = '" & layering(1) & "'"), _
                 layering(3)
Next
