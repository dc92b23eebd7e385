' The company keeps its costs in euros (2) too; the rates are the buying ones of the first day of each month.
Db.AddSample
Db.Run "DELETE FROM KAVRIN..YTLDOVIZ"
Db.Run "INSERT INTO KAVRIN..YTLDOVIZ (SIRA, TARIH, DOV_ALIS, DOV_SATIS) VALUES (1, '2026-03-01', 40, 99), " & _
       "(2, '2026-03-01', 50, 99), (1, '2026-04-01', 42, 99), (2, '2026-04-01', 56, 99)"
Db.Run "UPDATE TBLPARAM SET FIRMA_DOV_TIPI = 2"
Db.Run "UPDATE TBLLOGPARAM SET LOGTUTULSUN = 1"
Db.Run "INSERT INTO STSABIT (STOK_KODU, GRUP_KODU) VALUES ('A1', 'G1'), ('B1', 'G2')"

' Each row starts with an old type 1, price 9 and cost 7.
Sub AddMovement(item, day, kind, gross, net, cost, currency, currencyPrice)
    Db.Run "INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_TARIH, STHAR_HTUR, STHAR_GCKOD, STHAR_BF, STHAR_NF, " & _
           "STHAR_IAF, STHAR_DOVTIP, STHAR_DOVFIAT, FIRMA_DOVTIP, FIRMA_DOVTUT, FIRMA_DOVMAL) VALUES (0, '" & item & _
           "', '" & day & "', '" & kind & "', 'G', " & gross & ", " & net & ", " & cost & ", " & currency & ", " & _
           currencyPrice & ", 1, 9, 7)"
End Sub
AddMovement "A1", "2026-03-10", "J", 120, 100, 0, 1, 3   ' a dollar invoice line with a discount
AddMovement "A1", "2026-04-05", "A", 112, 140, 0, 0, 0   ' its zod price above its gross price
AddMovement "A1", "2026-04-20", "L", 112, 112, 280, 0, 0 ' a return, valued at its cost
AddMovement "B1", "2026-03-15", "M", 0, 0, 1, 0, 0       ' a return whose cost of 1 is no value
AddMovement "B1", "2026-03-20", "A", 0, 0, 0, 0, 0       ' nothing to convert
AddMovement "B1", "2026-04-10", "A", 50, 50, 0, 2, 3.3   ' already in euros
AddMovement "A1", "2026-05-02", "A", 56, 56, 0, 0, 0     ' after the range
Db.Run "UPDATE TBLSTHAR SET SUBE_KODU = 1 WHERE STHAR_TARIH = '2026-04-05'"
AddMovement "A1", "2026-04-06", "A", 56, 56, 0, 0, 0     ' of the session's branch again: the other is left alone
Db.Run "UPDATE TBLSTHAR SET FIRMA_DOVMAL = 0 WHERE STHAR_TARIH = '2026-03-20'"
first = CLng(Db.Row("SELECT MIN(INCKEYNO) FROM TBLSTHAR"))

Function Converted()
    Converted = Db.Rows("SELECT INCKEYNO - " & first & ", FIRMA_DOVTIP, ROUND(FIRMA_DOVTUT, 6), ROUND(FIRMA_DOVMAL, 6) " & _
                        "FROM TBLSTHAR ORDER BY INCKEYNO")
End Function
untouched = "0|1|9|7; 1|1|9|7; 2|1|9|7; 3|1|9|7; 4|1|9|0; 5|1|9|7; 6|1|9|7; 7|1|9|7"

' Answers every question with the next of its answers (6 yes, 7 no), and keeps what it was asked.
Class Prompter
    Public answers, asked
    Function ShowKavMesaj(text, kind)
        asked = asked & "[" & kind & " " & text & "]"
        ShowKavMesaj = answers(0)
        If UBound(answers) > 0 Then answers = Split(Mid(Join(answers, ","), InStr(Join(answers, ","), ",") + 1), ",")
    End Function
End Class
Set prompts = New Prompter
prompts.answers = Array(6)
Set k.Prompts = prompts

Set s = Login()
Set c = k.yeniMaliyet(s, mtStokDovEnfCevir)
Assert.Equal Array(c.StokKodu, c.GrupKodu, c.KOD1, c.KOD2, CDbl(c.Tarih1), CDbl(c.Tarih2), c.Message), _
             Array("", "", "", "", 0, 0, "")

' Each progress text reaches the handler, which reads it through Message; it can also end the run.
Dim heard, failAt
Sub Progress_OnInfo()
    heard = heard & "[" & c.Message & "]"
    If failAt > 0 And UBound(Split(heard, "][")) + 1 = failAt Then Err.Raise 5, , "Stopped by the handler"
End Sub
WScript.ConnectObject c, "Progress_"

c.GrupKodu = "G1" : c.Tarih1 = #2026-03-01# : c.Tarih2 = #2026-04-30#
failAt = 3
Assert.Fails "c.Calistir", "Stopped by the handler"
Assert.Equal Converted(), untouched
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLINTERNALLOG WHERE NESNE_ADI = 'StHar' AND KAYIT LIKE " & _
                    "'%Çevrim işlemi başarısız. Stopped by the handler%'"), "1"

' Dollars at 40 into euros at 50, the discount carried into the dollar price: 3 * 100 / 120 * 40 / 50 = 2.
' The zod price is cut to the gross one: 112 / 56 = 2. The return's cost: 280 / 56 = 5.
failAt = 0 : heard = ""
c.Calistir
Assert.Equal Converted(), "0|2|2|7; 1|1|9|7; 2|2|2|5; 3|1|9|7; 4|1|9|0; 5|1|9|7; 6|1|9|7; 7|2|1|7"
Assert.Equal heard, "[Stok hareketleri firma dövizine çevriliyor...][Çevrilen hareket: " & first + 7 & _
             "][Çevrilen hareket: " & first + 2 & "][Çevrilen hareket: " & first + 2 & "][]"
Assert.Equal c.Message, ""
Assert.Equal prompts.asked, "[9 Tarih aralığı birden fazla ayı kapsıyor. Devam edilsin mi?][9 Tarih aralığı birden " & _
             "fazla ayı kapsıyor. Devam edilsin mi?][2 Döviz/enflasyon çevrimi tamamlandı.]"
Assert.Equal Db.Rows("SELECT KAYIT FROM TBLINTERNALLOG WHERE NESNE_ADI = 'StHar' ORDER BY KAYIT"), _
             "<KAVRIN_LOG><INFO><![CDATA[Döviz/Enflasyona Göre Çevrim işlemi başarısız. Stopped by the handler]]>" & _
             "</INFO></KAVRIN_LOG>; <KAVRIN_LOG><INFO><![CDATA[Döviz/Enflasyona Göre Çevrim işlemi başladı]]>" & _
             "</INFO></KAVRIN_LOG>; <KAVRIN_LOG><INFO><![CDATA[Döviz/Enflasyona Göre Çevrim işlemi başladı]]>" & _
             "</INFO></KAVRIN_LOG>; <KAVRIN_LOG><INFO><![CDATA[Döviz/Enflasyona Göre Çevrim işlemi tamamlandı]]>" & _
             "</INFO></KAVRIN_LOG>"

' A range of two months that the user declines to convert is left as it is, and so is the log.
before = Converted()
prompts.answers = Array(7) : prompts.asked = ""
Assert.Fails "c.Calistir", "Tarih aralığı birden fazla ayı kapsıyor"
Assert.Equal Array(Converted(), Db.Row("SELECT COUNT(*) FROM TBLINTERNALLOG")), Array(before, "4")

' April alone asks nothing; a row already in euros keeps its euro price, and a run again changes nothing it did.
' The other branch's movement stays as it was.
prompts.answers = Array(6) : prompts.asked = ""
c.GrupKodu = "" : c.Tarih1 = #2026-04-01#
c.Calistir
Assert.Equal prompts.asked, "[2 Döviz/enflasyon çevrimi tamamlandı.]"
Assert.Equal Converted(), "0|2|2|7; 1|1|9|7; 2|2|2|5; 3|1|9|7; 4|1|9|0; 5|2|3.3|7; 6|1|9|7; 7|2|1|7"

' In March, of B1 alone: a return with a cost of 1 keeps its cost; with neither a price nor a cost the old type stays.
c.StokKodu = "B1" : c.Tarih1 = #2026-03-01# : c.Tarih2 = #2026-03-31#
c.Calistir
Assert.Equal Converted(), "0|2|2|7; 1|1|9|7; 2|2|2|5; 3|2|0|7; 4|1|0|0; 5|2|3.3|7; 6|1|9|7; 7|2|1|7"

' A user who may not work on those dates is refused before anything is written.
DemoteAdmin
Set clerk = k.yeniMaliyet(Login(), mtStokDovEnfCevir)
clerk.Tarih1 = #2026-03-01# : clerk.Tarih2 = #2026-03-31#
before = Converted()
Assert.Fails "clerk.Calistir", "Başlangıç tarihinde işlem yapma yetkiniz yok"
Assert.Equal Converted(), before
