-- Every level of a product's recipe at once: one row for each parent and line, each parent once however often it is
-- used. @SIRA numbers the product's own lines in SEVIYE, and deeper levels count on from it. @SEVIYE is the deepest
-- level returned, counted from the product's own lines as 1, and 0 returns every level; @OTOURET 'X' returns the
-- product's own lines alone. @OPRBIL 'B' returns the components, 'O' the operations, any other letter both. @SETNO, a
-- reflection number, brings the lines of its revisions into force; without one only the lines in force now count. The
-- arguments behind these are the suite's, and change nothing. A recipe that contains itself is refused, with the way
-- round it.
CREATE PROCEDURE RECETEGETIR
    @MAMUL_KODU VARCHAR(35), @MAMYAPKOD VARCHAR(15), @SIRA INT, @SEVIYE INT, @SETNO VARCHAR(8), @OPRBIL CHAR(1),
    @OTOURET CHAR(1), @TUMSEVIYE CHAR(1) = 'H', @EK1 INT = 1, @EK2 INT = 0, @EK3 INT = 0, @EK4 INT = 0
AS
BEGIN
    SET NOCOUNT ON
    DECLARE @PARENTS TABLE (STOK_KODU VARCHAR(35), YAPKOD VARCHAR(15), SEVIYE INT)
    DECLARE @LINES TABLE (INCKEYNO INT, SEVIYE INT)
    DECLARE @LEVEL INT = 1
    DECLARE @SET VARCHAR(8) = CASE WHEN ISNULL(@SETNO, '') IN ('', '00000000') THEN NULL ELSE @SETNO END

    INSERT INTO @PARENTS VALUES (@MAMUL_KODU, ISNULL(@MAMYAPKOD, ''), 1)
    WHILE @LEVEL > 0
    BEGIN
        INSERT INTO @LINES
        SELECT R.INCKEYNO, @LEVEL FROM @PARENTS P
        JOIN TBLSTOKURM R ON R.MAMUL_KODU = P.STOK_KODU AND ISNULL(R.MAMYAPKOD, '') = P.YAPKOD
        WHERE P.SEVIYE = @LEVEL
          AND (   (@SET IS NULL AND ISNULL(R.GEC_FLAG, 0) = 0)
               OR (ISNULL(R.GEC_FLAG, 0) = 0 AND ISNULL(R.SETNO, '') <= @SET)
               OR (R.GEC_FLAG = 1 AND ISNULL(R.SETNO, '') <= @SET
                   AND (R.GEC_SON_SETNO = '00000000' OR @SET < R.GEC_SON_SETNO)))
        IF @OTOURET = 'X' OR @LEVEL = @SEVIYE BREAK

        INSERT INTO @PARENTS
        SELECT DISTINCT R.HAM_KODU, ISNULL(R.HAMYAPKOD, ''), @LEVEL + 1 FROM @LINES L
        JOIN TBLSTOKURM R ON R.INCKEYNO = L.INCKEYNO
        WHERE L.SEVIYE = @LEVEL AND R.OPR_BIL = 'B'
          AND NOT EXISTS (SELECT 1 FROM @PARENTS P WHERE P.STOK_KODU = R.HAM_KODU AND P.YAPKOD = ISNULL(R.HAMYAPKOD, ''))
        SET @LEVEL = CASE WHEN @@ROWCOUNT = 0 THEN 0 ELSE @LEVEL + 1 END
    END

    -- Taking away, again and again, what leads to no further recipe leaves the cycles and the ways into them.
    DECLARE @EDGES TABLE (MAMUL VARCHAR(35), MAMYAP VARCHAR(15), HAM VARCHAR(35), HAMYAP VARCHAR(15))
    INSERT INTO @EDGES
    SELECT DISTINCT R.MAMUL_KODU, ISNULL(R.MAMYAPKOD, ''), R.HAM_KODU, ISNULL(R.HAMYAPKOD, '') FROM @LINES L
    JOIN TBLSTOKURM R ON R.INCKEYNO = L.INCKEYNO
    WHERE R.OPR_BIL = 'B'
    WHILE 1 = 1
    BEGIN
        DELETE E FROM @EDGES E
        WHERE NOT EXISTS (SELECT 1 FROM @EDGES N WHERE N.MAMUL = E.HAM AND N.MAMYAP = E.HAMYAP)
        IF @@ROWCOUNT = 0 BREAK
    END
    IF EXISTS (SELECT 1 FROM @EDGES)
    BEGIN
        DECLARE @STEPS INT = (SELECT COUNT(*) FROM @EDGES)
        DECLARE @ITEM VARCHAR(35), @ITEMYAP VARCHAR(15), @FIRST VARCHAR(35), @FIRSTYAP VARCHAR(15), @WAY VARCHAR(4000)
        SELECT TOP 1 @ITEM = MAMUL, @ITEMYAP = MAMYAP FROM @EDGES ORDER BY MAMUL, MAMYAP
        -- As many steps as there are edges end on a cycle; from there the way leads round it.
        WHILE @STEPS > 0
        BEGIN
            SELECT TOP 1 @ITEM = HAM, @ITEMYAP = HAMYAP FROM @EDGES WHERE MAMUL = @ITEM AND MAMYAP = @ITEMYAP
            ORDER BY HAM, HAMYAP
            SET @STEPS = @STEPS - 1
        END
        SELECT @FIRST = @ITEM, @FIRSTYAP = @ITEMYAP, @WAY = @ITEM + CASE WHEN @ITEMYAP = '' THEN '' ELSE '/' + @ITEMYAP END
        WHILE @STEPS = 0 OR @ITEM <> @FIRST OR @ITEMYAP <> @FIRSTYAP
        BEGIN
            SELECT TOP 1 @ITEM = HAM, @ITEMYAP = HAMYAP FROM @EDGES WHERE MAMUL = @ITEM AND MAMYAP = @ITEMYAP
            ORDER BY HAM, HAMYAP
            SELECT @STEPS = 1, @WAY = @WAY + ' > ' + @ITEM + CASE WHEN @ITEMYAP = '' THEN '' ELSE '/' + @ITEMYAP END
        END
        SET @WAY = N'Reçete kendini içeriyor: ' + @WAY
        RAISERROR(@WAY, 16, 1)
    END

    -- Joined by a column alone, the view of recipe lines is read whole; bounds given as values reach the index of the
    -- recipe table through it.
    DECLARE @FIRSTLINE INT = (SELECT MIN(INCKEYNO) FROM @LINES), @LASTLINE INT = (SELECT MAX(INCKEYNO) FROM @LINES)
    SELECT S.*, @SIRA + L.SEVIYE - 1 SEVIYE FROM @LINES L
    JOIN RECETESATIRLARI S ON S.KAYNAK = 'R' AND S.INCKEYNO = L.INCKEYNO
    WHERE S.INCKEYNO BETWEEN @FIRSTLINE AND @LASTLINE AND (@OPRBIL NOT IN ('B', 'O') OR S.OPR_BIL = @OPRBIL)
    ORDER BY S.MAMUL_KODU, S.MAMYAPKOD, S.HAM_KODU, S.INCKEYNO
END
GO
-- The lines of a work order's copy of its recipe, every level of it, in the columns and by the arguments of
-- RECETEGETIR (@SIRA, @OPRBIL); the others are taken for the suite's sake and change nothing. No row: the work order
-- has no copy.
CREATE PROCEDURE KVP_ISEMRIRECETEGETIR
    @ISEMRINO VARCHAR(15), @MAMUL_KODU VARCHAR(35), @MAMYAPKOD VARCHAR(15), @SIRA INT, @SEVIYE INT, @OPRBIL CHAR(1),
    @OTOURET CHAR(1), @EK1 INT = 1, @EK2 INT = 0, @EK3 INT = 0
AS
BEGIN
    SET NOCOUNT ON
    SELECT S.*, @SIRA SEVIYE FROM RECETESATIRLARI S
    WHERE S.KAYNAK = 'I' AND S.ISEMRINO = @ISEMRINO AND (@OPRBIL NOT IN ('B', 'O') OR S.OPR_BIL = @OPRBIL)
    ORDER BY S.MAMUL_KODU, S.MAMYAPKOD, S.HAM_KODU, S.INCKEYNO
END
GO
