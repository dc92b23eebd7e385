' Without online posting the ledger's records are staged, and a deletion that finds none leaves a notice.
Db.Run "UPDATE TBLPARAM SET MUHENTEG = 0, MUHCEVRIMICI = 0"
Set s = Login()

Function Staged()
    Staged = Db.Rows("SELECT KAYITTIPI, TUTAR FROM TBLMUHAGEC ORDER BY KAYITTIPI")
End Function

Set d = NewLine("M", "770-01-001", "B", 100)
d.Fisno = "F1"
d.MDekont doEkle
Assert.Equal Staged(), "1|100"
d.Kod = "656-01-001"
d.Tutar = 70
d.MDekont doDuzelt
Assert.Equal Staged(), "2|70; 3|100"

Db.Run "DELETE FROM TBLMUHAGEC"
d.MDekont doSil
Assert.Equal Db.Row("SELECT KAYITTIPI, ACIKLAMA FROM TBLMUHAGEC"), "5|DK:F A 1 F1 silindi."

' Without a ledger only the movement is written.
Db.Run "DELETE FROM TBLMUHAGEC UPDATE TBLPARAM SET MH_HES_ENT = 'H'"
Set s = Login()
NewLine("C", "M001", "A", 5).CDekont doEkle
Assert.Equal AccountMovements() & Staged(), "M001|0|5"
