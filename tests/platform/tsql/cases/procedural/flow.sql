CREATE TABLE T (A INT) INSERT T VALUES (1), (2), (3)
GO
DECLARE @i INT = 0, @s VARCHAR(4), @f FLOAT
SELECT @s, @f
SET @s = 'abcdef' SET @F = 3 SET @i += 2.9
SELECT @s, @f / 2, @i
--> NULL | NULL
--> next
--> 'abcd' | 1.5 | 2
-- SELECT without a row leaves a variable alone; SET clears it.
DECLARE @a INT = 7, @b INT = 7, @last INT, @sum INT = 0, @n INT
SELECT @a = A FROM T WHERE 1=2
SET @b = (SELECT A FROM T WHERE 1=2)
SELECT @last = A, @sum = @sum + A FROM T ORDER BY A DESC
SET @n = @@ROWCOUNT
SELECT @a, @b, @last, @sum, @n
--> 7 | NULL | 1 | 6 | 3
DECLARE @i INT = 0, @s VARCHAR(20) = ''
WHILE 1 = 1 BEGIN
    SET @i = @i + 1
    IF @i = 2 CONTINUE ELSE IF @i > 4 BREAK
    SET @s += CAST(@i AS VARCHAR)
END
SELECT @s
--> '134'
IF NULL = 1 SELECT 'then' ELSE IF EXISTS (SELECT * FROM T) IF 1 = 2 SELECT 'inner' ELSE SELECT 'nearest'
PRINT 'quiet' RETURN SELECT 'never'
--> 'nearest'
SELECT @missing
--> error 137
DECLARE @a INT DECLARE @A INT
--> error 134
-- A name is looked up only when its statement runs.
IF 1 = 2 SELECT * FROM LATER
CREATE TABLE LATER (A INT) INSERT LATER VALUES (4) SELECT * FROM LATER
--> 4
DECLARE @t TABLE (N INT IDENTITY, A INT) INSERT @t SELECT A FROM T ORDER BY A DESC
UPDATE @t SET A = A * 10 WHERE N = 1 DELETE @t WHERE A = 2 SELECT X.N, X.A FROM @t X ORDER BY N
--> 1 | 30
--> 3 | 1
SELECT * FROM @t
--> error 1087
RAISERROR ('%s has %d%%', 16, 1, 'T', 3)
--> error 42000,50000 T has 3%
RAISERROR ('only a note', 10, 1) SELECT 1
--> 1

BEGIN TRAN BEGIN TRANSACTION DELETE T WHERE A = 1 SELECT @@TRANCOUNT COMMIT ROLLBACK SELECT @@TRANCOUNT, COUNT(*) FROM T
--> 2
--> next
--> 0 | 3
BEGIN TRAN DELETE T WHERE A = 1 SAVE TRAN S DELETE T ROLLBACK TRAN S COMMIT SELECT COUNT(*) FROM T
--> 2
COMMIT
--> error 3902
ROLLBACK
--> error 3903

-- A table variable is not part of the transaction: a rollback leaves its rows as they were, and the table too when it
-- was declared within the transaction. A temporary table's rows go back.
CREATE TABLE #kept (A INT)
DECLARE @kept TABLE (N INT IDENTITY, A INT)
INSERT @kept (A) VALUES (1) INSERT #kept VALUES (1)
BEGIN TRAN
INSERT @kept (A) VALUES (2) INSERT #kept VALUES (2) DELETE @kept WHERE A = 1
DECLARE @inner TABLE (A INT) INSERT @inner VALUES (NULL)
ROLLBACK
SELECT N, A FROM @kept
SELECT COUNT(*), COUNT(A) FROM @inner
SELECT A FROM #kept
--> 2 | 2
--> next
--> 1 | 0
--> next
--> 1
DECLARE @s TABLE (A INT)
BEGIN TRAN SAVE TRAN P INSERT @s VALUES (1) INSERT T VALUES (9) ROLLBACK TRAN P COMMIT
SELECT (SELECT COUNT(*) FROM @s), (SELECT COUNT(*) FROM T WHERE A = 9)
--> 1 | 0
DECLARE @log TABLE (M VARCHAR(20))
BEGIN TRY
    BEGIN TRAN
    INSERT @log VALUES ('begun')
    INSERT T VALUES (1 / 0)
    COMMIT
END TRY
BEGIN CATCH
    ROLLBACK
    INSERT @log VALUES (ERROR_NUMBER())
END CATCH
SELECT M FROM @log ORDER BY M
--> '8134'
--> 'begun'
CREATE PROC UNDO AS ROLLBACK
GO
DECLARE @c TABLE (A INT)
BEGIN TRAN INSERT @c VALUES (1)
BEGIN TRY EXEC UNDO END TRY BEGIN CATCH SELECT ERROR_NUMBER(), @@TRANCOUNT END CATCH
SELECT COUNT(*) FROM @c
--> 266 | 0
--> next
--> 1
-- A failed statement is undone whole, in a table variable too.
DECLARE @f TABLE (A INT) INSERT @f VALUES (1) BEGIN TRY INSERT @f VALUES (2), (1 / 0) END TRY BEGIN CATCH END CATCH
SELECT COUNT(*) FROM @f
--> 1
-- A condition of IF on variables and literals alone gives what the same condition gives read through a table: its
-- answer, its unknown, its error.
CREATE TABLE #CASE (N INT IDENTITY, TEST NVARCHAR(200))
INSERT #CASE (TEST) VALUES
    ('@I = 5'), ('@I <> 5'), ('@Z = 5'), ('NOT (@Z = 5)'), ('@Z IS NULL'), ('@I IS NOT NULL AND @I > 4'),
    ('@Z = 1 OR @I = 5'), ('@Z = 1 AND @I = 5'), ('NOT (@Z = 1 AND @I = 6)'), ('@B = 1 AND @S >= 5 AND @S < 6'),
    ('@G > 9007199254740992'), ('@G > 9007199254740992.0'), ('@D = @E'), ('@D > 2.4999'),
    ('@H > 12345678901234567890.4'), ('@F = @D'), ('@T = ''A '''), ('@U = ''a'''), ('@K = ''I'''), ('@K = ''i'''),
    ('@T < ''B'''), ('@DT > ''20261231'''), ('@DT >= @DD'), ('@DD = ''2026-12-31'''), ('@X = 7'), ('@T = 1'),
    ('''a'' = ''A'' AND 1 < 2'), ('@S = 5.0'), ('(@I = 5 OR @I = 6) AND NOT @T = ''b'''), ('@F < 2.5000001'),
    ('@Z <> @Z OR NOT @Z = @Z'), ('@G < @F'), ('@DT > @DS'), ('@DS >= @DT OR @DS < @DZ')
CREATE TABLE #ONE (X INT) INSERT #ONE VALUES (1)
CREATE TABLE #R (N INT, FAST INT, SLOW INT)
DECLARE @N INT, @TEST NVARCHAR(200), @SQL NVARCHAR(MAX)
DECLARE C CURSOR FOR SELECT N, TEST FROM #CASE ORDER BY N
OPEN C
FETCH C INTO @N, @TEST
WHILE @@FETCH_STATUS = 0 BEGIN
    SET @SQL = N'DECLARE @I INT = 5, @Z INT = NULL, @S SMALLINT = 5, @B BIT = 1, @G BIGINT = 9007199254740993,
        @D DECIMAL(18, 4) = 2.5, @E DECIMAL(9, 2) = 2.50, @H DECIMAL(38, 10) = 12345678901234567890.5, @F FLOAT = 2.5,
        @T VARCHAR(10) = ''a'', @U NVARCHAR(10) = N''A '', @K VARCHAR(10) = ''ı'', @DT DATETIME = ''20261231 10:00'',
        @DD DATE = ''20261231'', @DS DATETIME = ''20261231'', @DZ DATETIME = NULL, @X VARCHAR(10) = ''7'', @FAST INT = 0, @SLOW INT = 0
    BEGIN TRY IF ' + @TEST + N' SET @FAST = 1 END TRY BEGIN CATCH SET @FAST = -ERROR_NUMBER() END CATCH
    BEGIN TRY SELECT @SLOW = CASE WHEN ' + @TEST + N' THEN 1 ELSE 0 END FROM #ONE END TRY
    BEGIN CATCH SET @SLOW = -ERROR_NUMBER() END CATCH
    INSERT #R VALUES (' + CAST(@N AS NVARCHAR(9)) + N', @FAST, @SLOW)'
    EXEC (@SQL)
    FETCH C INTO @N, @TEST
END
CLOSE C DEALLOCATE C
SELECT N, FAST, SLOW FROM #R ORDER BY N
--> 1 | 1 | 1
--> 2 | 0 | 0
--> 3 | 0 | 0
--> 4 | 0 | 0
--> 5 | 1 | 1
--> 6 | 1 | 1
--> 7 | 1 | 1
--> 8 | 0 | 0
--> 9 | 1 | 1
--> 10 | 1 | 1
--> 11 | 1 | 1
--> 12 | 1 | 1
--> 13 | 1 | 1
--> 14 | 1 | 1
--> 15 | 1 | 1
--> 16 | 1 | 1
--> 17 | 1 | 1
--> 18 | 1 | 1
--> 19 | 1 | 1
--> 20 | 0 | 0
--> 21 | 1 | 1
--> 22 | 1 | 1
--> 23 | 1 | 1
--> 24 | 1 | 1
--> 25 | 1 | 1
--> 26 | -245 | -245
--> 27 | 1 | 1
--> 28 | 1 | 1
--> 29 | 1 | 1
--> 30 | 1 | 1
--> 31 | 0 | 0
--> 32 | 0 | 0
--> 33 | 1 | 1
--> 34 | 0 | 0
