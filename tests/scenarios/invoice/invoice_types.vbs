SetParameters "DOVIZ_TAKIP = 'E'"

Set cash = NewDocument(ftSFat, "M001", 1)
cash.Ust.TIPI = ft_Kapali
AddLine cash, "K001", 1, 100
cash.kayitYeni
Assert.Equal Db.Rows("SELECT IO, TUTAR FROM TBLKASA"), "G|120"

Set sundry = NewDocument(ftSFat, "M002", 2)
Refused "sundry.KasayaIslenmesin = True", 204, "sadece kapalı ve muhtelif"
sundry.KasayaIslenmesin = False
sundry.Ust.TIPI = ft_Muhtelif
sundry.KasayaIslenmesin = True
AddLine sundry, "K005", 1, 200
sundry.kayitYeni
Assert.Equal sundry.Ust.CariKod, "000000000000000"
Assert.Equal Db.Row("SELECT COUNT(*) FROM TBLKASA"), "1"
Assert.Equal Movements(), ""

' An export carries no VAT.
Set export = NewDocument(ftSFat, "M003", 3)
export.Ust.TIPI = ft_Ihracat
With AddLine(export, "K001", 2, 400)
    .STra_DOVTIP = 1
    .STra_DOVFIAT = 10
    .EkBilgiler.Sthar_GTip = "7323.93"
End With
export.kayitYeni
Assert.Equal Db.Rows("SELECT BORC, DOVIZ_TUTAR FROM TBLCAHAR"), "800|20"
Assert.Equal Loaded(ftSFat, "M003", 3).Kalem(0).EkBilgiler.Sthar_GTip, "7323.93"

cash.kayitSil
Assert.Equal Db.Row("SELECT ISNULL(SUM(IIF(IO = 'G', TUTAR, -TUTAR)), 0) FROM TBLKASA"), "0"
