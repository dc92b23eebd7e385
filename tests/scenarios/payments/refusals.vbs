OpenCompany ""
Store "MCEK", "C1", 100, "T", "101-01-002"

Sub Expect(code, text)
    Refused "d.CSDOdeme 0", code, text
    NewVoucher csCek, "C1"
    d.VirmanHesapKodu = "102-01-001"
End Sub

' With one column of the cheque changed for the while.
Sub ExpectWith(column, value, code, text)
    Dim before
    before = Db.Row("SELECT " & column & " FROM TBLMCEK")
    Db.Run "UPDATE TBLMCEK SET " & column & " = '" & value & "'"
    Expect code, text
    Db.Run "UPDATE TBLMCEK SET " & column & " = '" & before & "'"
End Sub

Assert.Fails "k.yeniCSDekont s, -1", "Range check error"
NewVoucher csCek, "C1"
Refused "d.CSDOdeme csBCEK", 203, "Sadece Müşteri Çek (tablo=0)"
Expect 203, "Virman Hesap Kodu tanımlanmalıdır."
d.SC_NO = "x' OR 1=1 --" : Expect 401, "'x'' OR 1=1 --' numaralı evrak bulunamadı"
ExpectWith "SC_YERI", "P", 203, "Tahsil - Teminat dışında"
ExpectWith "SC_SONDUR", "P", 203, "Protestolu"
ExpectWith "SC_SONDUR", "I", 203, "Protestolu"
ExpectWith "SC_VERENK", "YOK", 401, "YOK kodlu cari kayıt bulunamadı"
ExpectWith "TUTAR", "0", 203, "Tutar sıfırdan büyük"
d.Plasiyer_Kodu = "YOK" : Expect 401, "CARIPLASIYER"
d.ReferansKodu = "YOK" : Expect 401, "MUHAREF"
d.Dekont_Tarihi = #2026-06-09# : Expect 203, "Çıkış tarihinden öncesine"
d.TTHesap_Kodu = "101" : Expect 401, "101 Tahsil Teminat Kodu MUPLAN"
d.TahsilMasraf = 1 : Expect 203, "Gider Hesap Kodu boş olamaz"
d.TahsilMasraf = 1 : d.GiderHesapKodu = "770" : Expect 203, "Gider Hesap Kodu tanımsız"
d.VirmanHesapKodu = "999" : Expect 401, "999 Virman Hesap Kodu MUPLAN"
Db.Run "UPDATE TBLMUPLAN SET CALIS_BAG = 'E' WHERE HESAP_KODU = '120-01-002'"
d.VirmanHesapKodu = "120-01-002" : Expect 700, "cari ile bağlantılı"
d.AlacakCari = "YOK" : Expect 401, "Alacak Cari Kodu CASABIT"
d.BorcCari = "M003" : Expect 203, "M003 Cari kodunun döviz tipinden"
Db.Run "UPDATE TBLCASABIT SET C_YEDEK1 = 'C' WHERE CARI_KOD = 'M002'"
d.BorcCari = "M002" : Expect 700, "M002 kodlu cari kilitli"

' A failure in the middle leaves neither the movements before it nor the number that it took.
Db.Run "UPDATE TBLCASABIT SET M_KOD = NULL WHERE CARI_KOD = 'S001'"
d.AlacakCari = "S001" : Expect -1, "Islem başarısız.S001 : "
Assert.Equal Movements() & Ledger() & Db.Rows("SELECT * FROM TBLDEKONO") & Db.Rows("SELECT * FROM TBLCEKSENDEK"), ""

' The client's own transaction decides.
d.TransactSupport = False
d.KavrinTransaction ttBaslat
d.CSDOdeme 0
d.KavrinTransaction ttGeriAl
Assert.Equal State("MCEK") & Ledger(), "B"

' Bank accounts must be of the right kind, open, and in the paper's currency.
Db.Run "UPDATE TBLPARAM SET YEDEK20 = 'E' UPDATE TBLMCEK SET SC_VERYCM = 'E', SC_VERILENK = 'CEKTAH'"
Set s = Login()
NewVoucher csCek, "C1"
ExpectWith "SC_YERI", "E", 401, "Tahsil Teminat Kodu BNKHESSABITOTR"
d.VirmanHesapKodu = "CEKTAH" : Expect 401, "Virman Hesap Kodu BNKHESSABITOTR"
Db.Run "UPDATE TBLBNKHESSABIT SET FAIZDEGVAR = 'H' WHERE KAVHESKODU = 'BNK01'"
d.VirmanHesapKodu = "BNK01" : Expect 700, "faiz değişikliği"
Db.Run "UPDATE TBLMCEK SET DOVTIP = 1, DOVTUT = 2"
Expect 203, "CEKTAHBanka hesap kodunun doviz tipinden"
Db.Run "UPDATE TBLBNKHESSABIT SET KILIT = 'E'"
Expect 700, "CEKTAHBanka hesap kodu kilitli."
