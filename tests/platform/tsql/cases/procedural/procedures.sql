CREATE TABLE T (ID INT IDENTITY, KOD VARCHAR(5), N INT)
GO
CREATE PROCEDURE ADD_ROW @kod VARCHAR(3), @n INT = 7, @count INT = NULL OUTPUT AS
SET NOCOUNT ON
IF @n < 0 RETURN -1
INSERT T VALUES (@kod, @n)
SELECT @count = COUNT(*) FROM T
GO
CREATE PROC LIST (@from INT) AS BEGIN SELECT KOD, N FROM T WHERE ID >= @from ORDER BY ID END
GO
EXEC ADD_ROW'A1',5
GO
EXECUTE dbo.add_row @N = '6', @kod = 'cut off' EXEC ADD_ROW word, DEFAULT SELECT CAST(@@IDENTITY AS INT)
--> 3
EXEC LIST 1
--> 'A1' | 5
--> 'cut' | 6
--> 'wor' | 7
DECLARE @r INT, @s INT, @c INT, @kept INT = 0
EXEC @r = ADD_ROW 'x', -1 EXEC @s = ADD_ROW 'y', @count = @c OUTPUT EXEC ADD_ROW 'z', 1, @kept
SELECT @r, @s, @c, @kept
--> -1 | 0 | 4 | 0
EXEC ADD_ROW
--> error 201 @kod
EXEC LIST 1, 2
--> error 8144
EXEC ADD_ROW 'a', @other = 1
--> error 8145
EXEC NOPE
--> error 2812
-- A batch that begins with a procedure's name calls it; no later statement may.
LIST 5
--> 'z' | 1
/* first */ dbo.[LIST] @from = 5 SELECT 1
--> 'z' | 1
--> next
--> 1
ADD_ROW
--> error 201 @kod
NOPE 1
--> error 2812
SET NOCOUNT ON LIST 5
--> error 102
BEGIN LIST 5 END
--> error 102
ALTER PROC LIST @from INT AS SELECT 'changed'
GO
EXEC LIST 1
--> 'changed'

CREATE PROC FACT @n INT, @r INT OUTPUT AS
DECLARE @m INT = @n - 1
IF @n <= 1 SET @r = 1 ELSE BEGIN EXEC FACT @m, @r OUTPUT SET @r = @r * @n END
GO
DECLARE @r INT EXEC FACT 5, @r OUT SELECT @r
--> 120
CREATE PROC ENDLESS AS EXEC ENDLESS
GO
EXEC ENDLESS
--> error 217
-- A procedure's temporary table and row limit end with it.
CREATE PROC SCRATCH AS CREATE TABLE #S (A INT) INSERT #S VALUES (1) SET ROWCOUNT 1
GO
EXEC SCRATCH EXEC SCRATCH SELECT OBJECT_ID('tempdb..#S') FROM T WHERE ID < 3
--> NULL
--> NULL

DECLARE @table VARCHAR(9) = 'T' EXEC ('SELECT COUNT(*) FROM ' + @table + ' WHERE KOD = ''a1''')
--> 1
DECLARE @hidden INT EXEC ('SELECT @hidden')
--> error 137
-- EXEC (...) takes texts and variables joined by +, and works out nothing else, not even a call.
DECLARE @text VARCHAR(30) = 'SELECT # FROM T' EXEC (REPLACE(@text, '#', 'COUNT(*)'))
--> error 102 Incorrect syntax near 'REPLACE'
DECLARE @text VARCHAR(30) = 'SELECT 1' EXEC (@text + LEFT(' ', 1))
--> error 156 Incorrect syntax near the keyword 'LEFT'
EXEC ('SELECT ' + N'2')
--> 2
DECLARE @n INT EXEC sp_executesql N'SELECT @out = N FROM T WHERE KOD = @k', N'@k VARCHAR(5), @out INT OUTPUT', 'cut', @out = @n OUTPUT
SELECT @n
--> 6
DECLARE @name VARCHAR(9) = 'LIST' EXEC @name 1
--> 'changed'
-- A CHAR parameter is padded to its length in characters, and a longer text cut to it.
CREATE PROC PADDED @a CHAR(1), @b CHAR(3), @c CHAR(3), @d CHAR(2) AS SELECT '[' + @a + @b + @c + @d + ']', DATALENGTH(@b)
GO
EXEC PADDED 'I', 'ab', 'şğ', 'xyz'
--> '[Iab şğ xy]' | 3
EXEC PADDED '', 'abc', 'ç', ''
--> '[ abcç    ]' | 3
CREATE TABLE OTHER..T (A INT) INSERT OTHER..T VALUES (42)
GO
USE OTHER
GO
CREATE PROC SHOW AS SELECT * FROM T
GO
USE TEST
GO
EXEC OTHER..SHOW
--> 42
-- Each call's variables start NULL, whatever an earlier call of the same procedure, one that failed or one that it
-- made of itself, left in them.
CREATE PROC LEFTOVER @a INT, @b VARCHAR(9) = NULL AS
BEGIN
    DECLARE @kept VARCHAR(9), @seen INT
    SELECT @kept AS kept, @b AS b, @seen AS seen
    SET @kept = 'was' + CAST(@a AS VARCHAR(9)) SET @seen = @a
    IF @a = 2 RAISERROR('stop', 16, 1)
    IF @a = 3 EXEC LEFTOVER 4
    SELECT @kept, @seen
END
GO
EXEC LEFTOVER 1, 'x'
--> NULL | 'x' | NULL
--> next
--> 'was1' | 1
EXEC LEFTOVER 2
--> error 50000 stop
EXEC LEFTOVER 3
--> NULL | NULL | NULL
--> next
--> NULL | NULL | NULL
--> next
--> 'was4' | 4
--> next
--> 'was3' | 3
