' Survey A1: a heading, a question of one choice (weight 5), one of several (10) and one of free text (2). The header
' is a page of the company's own.
Db.Run "INSERT INTO TBLCRMANKSABIT (ANKETKODU, ANKETHTMLBASLIK) VALUES ('A1', '<HTML><HEAD><TITLE>A1</TITLE>" & _
       "</HEAD><Body bgcolor=white><b>Memnuniyet & Öneri</b></body></html>')"
Db.Run "INSERT INTO CRMANKICERIK (ICERIKKODU, KATEGORITIPI, CEVAPTIPI, KATEGORIALAN, AGIRLIK) VALUES" & _
       " ('H1', 2, 1, 'Hizmet', 0), ('Q1', 1, 1, 'Memnun musunuz?', 5), ('Q2', 1, 2, 'Neleri beğendiniz?', 10)," & _
       " ('Q3', 1, 3, 'Görüşleriniz', 2)"
Db.Run "INSERT INTO CRMANKSECENEK (ICERIKKODU, SECENEKKODU, SECENEK, AGIRLIK) VALUES ('Q1', 'E', 'Evet', 40)," & _
       " ('Q1', 'H', 'Hayır', 0), ('Q2', 'F', 'Fiyat', 50), ('Q2', 'K', 'Kalite', 20)"
Db.Run "INSERT INTO CRMANK (ANKETKODU, ICERIKKODU, SIRANO) VALUES ('A1', 'H1', 1), ('A1', 'Q1', 2), ('A1', 'Q2', 3)," & _
       " ('A1', 'Q3', 4), ('A1', 'YOK', 5)"

' M001 took part before, and wrote something that is not meant to be run.
Db.Run "INSERT INTO CRMANKCEVAPMAS (ANKETKODU, KATILIMCITIPI, KATCARIKODU, KATSUBE_KODU, KATKULLANICI_NO) VALUES" & _
       " ('A1', 'M', 'M001', 32767, -1)"
Db.Run "INSERT INTO CRMANKCEVAPTRA (ANKCEVMASINCKEYNO, ICERIKKODU, SECENEKKODU, CEVAP, AGIRLIK) VALUES" & _
       " (1, 'Q3', NULL, '</textarea><script>alert(""x"")</script>', 1.5), (1, 'Q1', 'H', NULL, 0)"

Function Lines(master)
    Lines = Db.Rows("SELECT ICERIKKODU, SECENEKKODU, CEVAP, AGIRLIK FROM CRMANKCEVAPTRA WHERE ANKCEVMASINCKEYNO = " & _
                    master & " ORDER BY ICERIKKODU, SECENEKKODU")
End Function

Set s = Login()
Set web = k.yeniCRMAnketCevap(s, False)
web.AnketKodu = "A1"
web.MusteriMi = True
web.MusteriKodu = "M001"
web.AnketTarihi = #2026-06-15#
Assert.IsTrue web.MusteriMi
Assert.IsTrue web.AnketCevapVarMi
web.AnketHazirla False, False

' A fragment: the header without its head, its body a table, as the company wrote it; the earlier text escaped.
html = web.AnketHTML
Assert.Contains html, "<table>" & vbCrLf & "<TABLE bgcolor=white><b>Memnuniyet & Öneri</b></TABLE>" & vbCrLf
Assert.IsFalse InStr(html, "<head>") > 0
Assert.IsFalse InStr(html, "<script>") > 0
Assert.Contains html, "<textarea id=""Q3""name=""Q3"">&lt;/textarea&gt;&lt;script&gt;alert(&quot;x&quot;)" & _
                      "&lt;/script&gt;</textarea></td>"
Assert.Contains html, "id=""Q3_a"" style=""""width:50  value=""1.5"" maxlength=""3"">"
Assert.Contains html, "<tr class=""ustbaslik"">" & vbCrLf & "<td colspan=""3"">" & vbCrLf & "Hizmet</td></tr>"
Assert.Contains html, "2-Memnun musunuz?</td></tr>"
Assert.Contains html, "<INPUT TYPE=RADIO NAME=""Q1"" VALUE=""E"">E-Evet<BR>"
Assert.Contains html, "<INPUT TYPE=RADIO checked=""checked"" NAME=""Q1"" VALUE=""H"">H-Hayır<BR>"
Assert.Contains html, "<INPUT TYPE=CHECKBOX NAME=""Q2K"">K-Kalite<BR>"

' The controls in the form's order, each with its weight: 40% of 5 is 2.
Assert.Equal web.AnketCevapSayisi, 5
Assert.Equal web.AnketCevap(0).CtrlID, "Q1"
Assert.Equal web.AnketCevap(0).CtrlType, actRadio
Assert.Equal web.AnketCevap(0).Agirlik, 2
Assert.Equal web.AnketCevap(3).CtrlID, "Q2K"
Assert.Equal web.AnketCevap(3).Agirlik, 2
Assert.Equal web.AnketCevap(4).CtrlType, actMemo
Assert.Fails "web.AnketCevap(5)", "List index"
Assert.Fails "web.AnketCevapEkle 5, """"", "List index"

' The web's answers: the first option of a question wins; free text weighs 0. Each save is a new participation.
web.AnketCevapEkle 0, ""
web.AnketCevapEkle 1, ""
web.AnketCevapEkle 3, ""
web.AnketCevapEkle 4, "Çok iyi <b>"
web.kayitYeni
Assert.Equal web.IncKeyNo, 2
Assert.Equal Db.Row("SELECT ANKETKODU, KATILIMCITIPI, KATCARIKODU, KATSUBE_KODU, KATKULLANICI_NO, TARIH" & _
                    " FROM CRMANKCEVAPMAS WHERE INCKEYNO = 2"), "A1|M|M001|32767|-1|2026-06-15"
Assert.Equal Lines(2), "Q1|E|NULL|2; Q2|K|NULL|2; Q3|NULL|Çok iyi <b>|0"
Refused "web.kayitDuzelt", 503, "kayıt düzeltme desteklenmemiştir"

' Saving again is another participation with the same answers.
web.kayitYeni
Assert.Equal web.IncKeyNo, 3
Assert.Equal Lines(3), Lines(2)
Db.Run "DELETE FROM CRMANKCEVAPMAS WHERE INCKEYNO = 3"

' A header that is no whole page is shown whole, with its body a table.
Db.Run "UPDATE TBLCRMANKSABIT SET ANKETHTMLBASLIK = '<body><i>Kısa</i></BODY>'"
web.AnketHazirla True, False
Assert.Contains web.AnketHTML, "<table>" & vbCrLf & "<TABLE><i>Kısa</i></TABLE>" & vbCrLf
Assert.IsFalse InStr(web.AnketHTML, "checked") > 0
Assert.Contains web.AnketHTML, "<textarea id=""Q3""name=""Q3""></textarea></td>" & vbCrLf & "</tr>"

' A user's participation needs a number.
Set user = k.yeniCRMAnketCevap(s, False)
user.AnketKodu = "A1"
user.MusteriMi = False
Assert.IsFalse user.AnketCevapVarMi
user.AnketHazirla False, True
Assert.Contains user.AnketHTML, "id=""Q3_a"" style=""""width:50  value="""" maxlength=""3"">"
Refused "user.kayitYeni", 700, "Kullanıcı No Hatalı!"

' A Windows client reads the participation and is shown its answers, then answers again twice.
Set win = k.yeniCRMAnketCevap(s, True)
Assert.IsTrue win.kayitOku(otAc, "INCKEYNO = 2")
Assert.IsTrue win.kayitOku(otIlk, "")
html = win.AnketHTML
Assert.Contains html, " <html xmlns=""http://www.w3.org/1999/xhtml"">" & vbCrLf & " <head>" & vbCrLf
Assert.Contains html, "<body script language=JavaScript oncontextmenu=""return false;"">" & vbCrLf & "<table>" & _
                      vbCrLf & "<body><i>Kısa</i></BODY>" & vbCrLf
Assert.Contains html, "<INPUT TYPE=RADIO checked=""checked"" NAME=""Q1"" VALUE=""E"">"
Assert.Contains html, "<INPUT TYPE=CHECKBOX checked=""checked"" NAME=""Q2K"">"
Assert.Contains html, ">Çok iyi &lt;b&gt;</textarea>"
Assert.Contains html, "</table>" & vbCrLf & "</body></html>"

win.AnketCevapEkle 1, ""
win.AnketCevapEkle 2, ""
win.AnketCevapEkle 4, "Daha iyi"
win.AnketCevap(4).Agirlik = 3
win.kayitYeni
Assert.Equal Lines(2), "Q1|H|NULL|0; Q2|F|NULL|5; Q3|NULL|Daha iyi|3"
win.kayitYeni
Assert.Equal Lines(2), "Q1|H|NULL|0; Q2|F|NULL|5; Q3|NULL|Daha iyi|3"

' An answer taken back leaves the participation, even when not reported again after another save.
win.AnketHazirla False, False
win.AnketCevapEkle 1, ""
win.kayitYeni
Assert.Equal Lines(2), "Q1|H|NULL|0"
Assert.Equal Lines(1), "Q1|H|NULL|0; Q3|NULL|</textarea><script>alert(""x"")</script>|1.5"

' Shown fresh, the form still saves against the earlier answers: those not reported again go.
win.AnketHazirla True, False
Assert.IsFalse InStr(win.AnketHTML, "checked") > 0
win.AnketCevapEkle 4, "Yeni"
win.kayitYeni
Assert.Equal Lines(2), "Q3|NULL|Yeni|0"

' Free text emptied is taken back, and saving the same answers again writes no empty line.
win.AnketHazirla False, False
win.AnketCevapEkle 4, ""
win.kayitYeni
Assert.Equal Lines(2), ""
win.kayitYeni
Assert.Equal Lines(2), ""

' A view of a control outlives no new form.
Set answer = win.AnketCevap(0)
win.AnketHazirla True, False
Refused "answer.Cevap = ""x""", 104, "artık geçerli değil"

' A Windows save needs a participation that is there.
Set fresh = k.yeniCRMAnketCevap(s, True)
fresh.AnketKodu = "A1"
fresh.MusteriMi = True
fresh.MusteriKodu = "M001"
fresh.AnketHazirla False, False
Refused "fresh.kayitYeni", 700, "Sabit Bilgilerin Sıra Numarasında Hata Var!"
fresh.IncKeyNo = 99
Refused "fresh.kayitYeni", 700, "Sabit Bilgilerin Sıra Numarasında Hata Var!"

' Deleting a participation takes its answers with it.
win.kayitSil
Assert.Equal Db.Rows("SELECT INCKEYNO FROM CRMANKCEVAPMAS"), "1"
Assert.Equal Db.Rows("SELECT COUNT(*) FROM CRMANKCEVAPTRA WHERE ANKCEVMASINCKEYNO = 2"), "0"
