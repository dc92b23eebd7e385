' Without integrated accounting the lines wait in the staging table.
Db.Run "UPDATE TBLPARAM SET MUHENTEG = 0, MUHCEVRIMICI = 0"
Set s = Login()
Movement("C", "G", "M001", 100).KasaIslem tkCariOdeme
Assert.Equal Db.Rows("SELECT MGECDK, KAYITTIPI FROM TBLMUHAGEC"), "KB|1"

' The accountants have taken it meanwhile, so they are told.
Db.Run "DELETE FROM TBLMUHAGEC"
Cancel ""
Assert.Equal Db.Rows("SELECT KAYITTIPI, ACIKLAMA FROM TBLMUHAGEC"), "5|KS:C M001TUT:100Çınar Gıda Ltd. Şti."
AssertEmptyBooks
