CREATE TABLE T (A INT, B VARCHAR(10))
INSERT T VALUES (1, 'one'), (2, 'two')
CREATE TABLE COPY (ID INT IDENTITY, A INT, B VARCHAR(5))
GO
CREATE PROCEDURE ROWS_OF @least INT AS
BEGIN
    SELECT A, B FROM T WHERE A >= @least
    SELECT A * 10, 'ten' FROM T WHERE A >= @least
END
GO
-- The rows of every result of the call go in, and none reaches the caller.
INSERT COPY (A, B) EXEC ROWS_OF 2
--> affected 2
SELECT ID, A, B FROM COPY ORDER BY ID
--> 1 | 2 | 'two'
--> 2 | 20 | 'ten'
DECLARE @t TABLE (N BIGINT, S VARCHAR(20))
INSERT INTO @t EXEC ('SELECT A, B + ''!'' FROM T')
INSERT @t EXEC sp_executesql N'SELECT @n, ''p''', N'@n INT', @n = 7
SELECT N, S FROM @t ORDER BY N
--> 1 | 'one!'
--> 2 | 'two!'
--> 7 | 'p'
-- The values convert as an INSERT's do; a result of another width does not fit.
INSERT COPY (A, B) EXEC ('SELECT ''3'', ''too long here''')
--> error 2628
INSERT COPY (A, B) EXEC ('SELECT 1')
--> error 109
CREATE PROCEDURE NESTED AS INSERT COPY (A, B) EXEC ROWS_OF 1
GO
INSERT COPY (A, B) EXEC NESTED
--> error 8164
INSERT COPY (A, B) OUTPUT inserted.ID EXEC ROWS_OF 1
--> error 40517
