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
