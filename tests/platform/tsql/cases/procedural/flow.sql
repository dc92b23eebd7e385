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
