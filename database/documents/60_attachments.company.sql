-- A document's extra texts go with its last header row, whichever switch wrote them: a partly billed dispatch note has
-- a row for each invoice, and a slip may share its code and number with a transfer. An order of all branches (-1) has
-- its texts in the branch that wrote them.
DECLARE @trigger VARCHAR(MAX) = '
CREATE TRIGGER #_EKLER_SIL ON # AFTER DELETE AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM TBLFATUEK
    WHERE FATIRSNO IN (SELECT FATIRS_NO FROM deleted)
      AND EXISTS (SELECT * FROM deleted D
                  WHERE D.FTIRSIP = TBLFATUEK.FKOD AND D.FATIRS_NO = TBLFATUEK.FATIRSNO
                    AND ISNULL(D.CARI_KODU, '''') = ISNULL(TBLFATUEK.CKOD, '''')
                    AND D.SUBE_KODU IN (-1, TBLFATUEK.SUBE_KODU))
      AND NOT EXISTS (SELECT * FROM # H
                      WHERE H.FTIRSIP = TBLFATUEK.FKOD AND H.FATIRS_NO = TBLFATUEK.FATIRSNO
                        AND ISNULL(H.CARI_KODU, '''') = ISNULL(TBLFATUEK.CKOD, '''')
                        AND H.SUBE_KODU IN (-1, TBLFATUEK.SUBE_KODU))
END'
DECLARE @one VARCHAR(MAX) = REPLACE(@trigger, '#', 'TBLFATUIRS')
EXEC (@one)
SET @one = REPLACE(@trigger, '#', 'TBLSIPAMAS')
EXEC (@one)
SET @one = REPLACE(@trigger, '#', 'TBLTEKLIFMAS')
EXEC (@one)
SET @one = REPLACE(@trigger, '#', 'TBLPROFORMAMAS')
EXEC (@one)
GO
-- A line's notes go with it, whichever switch wrote them. They are found by the line's place, which another line may
-- have taken over in the same save.
DECLARE @trigger VARCHAR(MAX) = '
CREATE TRIGGER #_EKLER_SIL ON # AFTER DELETE AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM TBLSSATIRAC
    WHERE FATNO IN (SELECT FISNO FROM deleted)
      AND EXISTS (SELECT * FROM deleted D
                  WHERE D.SUBE_KODU = TBLSSATIRAC.SUBE_KODU AND D.STHAR_FTIRSIP = TBLSSATIRAC.BGTIP
                    AND D.FISNO = TBLSSATIRAC.FATNO AND D.SIRA = TBLSSATIRAC.SIRANO
                    AND ISNULL(D.STHAR_ACIKLAMA, '''') = ISNULL(TBLSSATIRAC.CKOD, ''''))
      AND NOT EXISTS (SELECT * FROM # L
                      WHERE L.SUBE_KODU = TBLSSATIRAC.SUBE_KODU AND L.STHAR_FTIRSIP = TBLSSATIRAC.BGTIP
                        AND L.FISNO = TBLSSATIRAC.FATNO AND L.SIRA = TBLSSATIRAC.SIRANO
                        AND ISNULL(L.STHAR_ACIKLAMA, '''') = ISNULL(TBLSSATIRAC.CKOD, ''''))
END'
DECLARE @one VARCHAR(MAX) = REPLACE(@trigger, '#', 'TBLSTHAR')
EXEC (@one)
SET @one = REPLACE(@trigger, '#', 'TBLSIPATRA')
EXEC (@one)
SET @one = REPLACE(@trigger, '#', 'TBLTEKLIFTRA')
EXEC (@one)
GO
-- The cell movements of a stock movement go with it.
CREATE TRIGGER TBLSTHAR_HUCRE_SIL ON TBLSTHAR AFTER DELETE AS
BEGIN
    SET NOCOUNT ON
    DELETE FROM TBLDEPHAR WHERE STHARINC IN (SELECT INCKEYNO FROM deleted)
END
GO
