Dim iban
NewSlip csMSEN
Set paper = slip.EvrakYeni
Assert.IsTrue slip.Evrak(1) Is Nothing
Assert.Fails "slip.Evrak 501", "Range check error"
Assert.Fails "paper.DOVTIP = 40000", "Range check error"
Assert.Fails "k.yeniCekSenAna sirket, 4", "Range check error"
slip.Tip = 7
Assert.Fails "slip.EvraklariKaydet ektCekSenAlma", "Range check error"

For Each iban In Array("", "MT84MALT011000012345MTLCAST001S", "TR330006100519786457841326")
    paper.IBANNO = iban
Next
For Each iban In Array("TR330006100519786457841327", "TR33 0006100519786457841326", "tr330006100519786457841326", "1R33")
    Refused "paper.IBANNO = iban", 203, "Geçersiz IBAN numarası"
Next
Assert.Equal paper.IBANNO, "TR330006100519786457841326"
