CREATE TABLE T (ID INT, UP INT, S VARCHAR(5)) INSERT T VALUES (1, NULL, 'c'), (2, 1, 'a'), (3, 2, 'b'), (4, 1, 'd')
GO
-- Each call has a table variable of its own.
CREATE FUNCTION BELOW(@id INT) RETURNS @r TABLE (ID INT PRIMARY KEY) AS BEGIN
    DECLARE @next INT = (SELECT MIN(ID) FROM T WHERE UP = @id)
    INSERT @r VALUES (@id)
    WHILE @next IS NOT NULL BEGIN
        INSERT @r SELECT ID FROM dbo.BELOW(@next)
        SELECT @next = MIN(ID) FROM T WHERE UP = @id AND ID > @next
    END
    RETURN
END
GO
SELECT ID, (SELECT COUNT(*) FROM dbo.BELOW(T.ID)) FROM T ORDER BY ID
--> 1 | 4
--> 2 | 2
--> 3 | 1
--> 4 | 1
SELECT A.ID FROM dbo.BELOW(1) A JOIN dbo.BELOW(2) B ON B.ID = A.ID ORDER BY 1
--> 2
--> 3
CREATE FUNCTION TWICE(@n INT) RETURNS INT AS BEGIN DECLARE @t TABLE (A INT) INSERT @t VALUES (@n), (@n) RETURN (SELECT SUM(A) FROM @t) END
GO
-- The first call makes the function's table, and the failure takes it away again.
UPDATE T SET UP = 1 / (dbo.TWICE(ID) - 4)
--> error 8134
UPDATE T SET UP = dbo.TWICE(ID) SELECT SUM(UP) FROM T
--> 20
-- Each call starts from an empty table, and its identity from its seed, though the table is kept from call to call.
CREATE FUNCTION NUMBERED(@n INT) RETURNS INT AS BEGIN
    DECLARE @t TABLE (N INT IDENTITY, A INT) INSERT @t VALUES (@n), (@n) RETURN (SELECT MAX(N) * 10 + SUM(A) FROM @t)
END
GO
SELECT ID, dbo.NUMBERED(ID) FROM T ORDER BY ID
--> 1 | 22
--> 2 | 24
--> 3 | 26
--> 4 | 28
DECLARE @s VARCHAR(20) = '', @n INT = 0 SELECT @s = @s + S, @n = @n * 10 + ID FROM T ORDER BY S SELECT @s, @n, @@ROWCOUNT
--> 'abcd' | 2314 | 4
DECLARE @v INT SELECT TOP 1 @v = SUM(ID) FROM T GROUP BY ID % 2 ORDER BY SUM(ID) DESC SELECT @v
--> 6
DECLARE @v INT = 3 SELECT @v = ID FROM T WHERE ID < @v SELECT @@ROWCOUNT
--> 2
DECLARE @o INT EXEC sp_executesql N'SELECT @r = ID FROM T WHERE S = @s', N'@s VARCHAR(5), @r INT OUTPUT', 'b', @o OUTPUT SELECT @o
--> 3
CREATE VIEW A AS SELECT ID FROM T
GO
CREATE VIEW B AS SELECT ID FROM A
GO
ALTER VIEW A AS SELECT ID FROM B
GO
SELECT * FROM A
--> error 217
DELETE A
--> error 217
SELECT ID + 1 FROM T GROUP BY ID + 1, S HAVING S = 'a'
--> 3
SELECT ID FROM T GROUP BY ID + 1
--> error 8120
SELECT (SELECT MAX(T.ID) FROM T X WHERE X.ID = 1) FROM T
--> error 40517
SELECT S, ROW_NUMBER() OVER (ORDER BY S DESC) FROM T WHERE ID < 3 ORDER BY S
--> 'a' | 2
--> 'c' | 1
UPDATE Y SET S = 'z' FROM T X JOIN (T Y JOIN T Z ON Z.ID = Y.ID + 3) ON X.ID = Y.ID SELECT ID FROM T WHERE S = 'z'
--> 1
SELECT COUNT(*) FROM T W, T X RIGHT JOIN T Y ON X.ID = Y.ID + 3
--> 16
SELECT 'many' FROM T HAVING COUNT(*) > 3 IF EXISTS (SELECT 1 FROM T HAVING SUM(ID) > 10) SELECT 'large'
--> 'many'
-- Writes find their rows by that name.
ALTER TABLE T ADD _ROWID_ INT
--> error 40517
