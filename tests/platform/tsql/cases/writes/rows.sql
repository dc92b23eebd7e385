CREATE TABLE T (ID INT IDENTITY(10, 5) PRIMARY KEY, KOD VARCHAR(3) NOT NULL DEFAULT 'H', N INT, C CHAR(3))
GO
INSERT INTO T (N) VALUES (1) SELECT @@IDENTITY, @@ROWCOUNT
--> 10.0 | 1
INSERT T VALUES (DEFAULT, 2, 'x'), ('abc   ', 3, NULL) INSERT T DEFAULT VALUES
SELECT * FROM T ORDER BY ID
--> 10 | 'H' | 1 | NULL
--> 15 | 'H' | 2 | 'x  '
--> 20 | 'abc' | 3 | NULL
--> 25 | 'H' | NULL | NULL
-- The identity of a deleted row is not given again.
DELETE T WHERE ID = 25 INSERT T (N) VALUES (4) SELECT ID FROM T WHERE N = 4
--> 30
INSERT T (ID, N) VALUES (1, 1)
--> error 544
UPDATE T SET ID = 1
--> error 8102
SET IDENTITY_INSERT T ON INSERT T (ID, N) VALUES (100, 5) SET IDENTITY_INSERT T OFF
INSERT T (N) VALUES (6) SELECT MAX(ID) FROM T
--> 105
INSERT T (KOD) VALUES (NULL)
--> error 23000,515
-- A text too long for its column names the column and its width, wherever the value comes from.
INSERT T (KOD) VALUES ('abcd')
--> error 22001,2628 String or binary data would be truncated in table 'T', column 'KOD' (varchar(3)).
DECLARE @kod VARCHAR(10) = 'abcd' INSERT T (N, KOD) VALUES (1, @kod)
--> error 22001,2628 column 'KOD' (varchar(3))
UPDATE T SET C = 'x', KOD = 'abc' + 'd' WHERE ID = 10
--> error 22001,2628 column 'KOD' (varchar(3))
INSERT T (KOD, C) SELECT 'a', 'bcde'
--> error 22001,2628 column 'C' (char(3))
INSERT T (KOD, N) VALUES ('a')
--> error 109
INSERT T VALUES ('a')
--> error 213
INSERT INTO T (KOD, N) (SELECT 'çğş', N + 10 FROM T WHERE N < 3)
--> affected 2
DELETE T WHERE N > 3
--> affected 5

-- Every assignment sees the row as it was.
UPDATE T SET N += 1, KOD = N, C = KOD WHERE ID = 10 SELECT KOD, N, C FROM T WHERE ID = 10
--> '1' | 2 | 'H  '
UPDATE T SET N = (SELECT SUM(N) FROM T X WHERE X.ID <= T.ID) SELECT N FROM T ORDER BY ID
--> 2
--> 4
--> 7
SELECT ID + 0 ID, N * 1.5e0 F, KOD INTO U FROM T WHERE N > 2
--> affected 2
SELECT * FROM U ORDER BY ID
--> columns ID integer, F floating, KOD text(3)
--> 15 | 6.0 | 'H'
--> 20 | 10.5 | 'abc'
SELECT * INTO U FROM T
--> error 2714
-- The idiom that copies the columns alone, and a comparison of numbers that holds.
SELECT ID + 0 ID, KOD INTO V FROM T WHERE 1=2 SELECT @@ROWCOUNT
--> 0
SELECT * FROM V
--> columns ID integer, KOD text(3)
--> no rows
SELECT ID INTO W FROM T WHERE 2>=1 SELECT COUNT(*) - (SELECT COUNT(*) FROM T) FROM W
--> 0
DROP TABLE V, W
UPDATE T SET N = U.F FROM U WHERE U.ID = T.ID
--> affected 2
UPDATE A SET A.C = ISNULL(U.KOD, '-') FROM T A LEFT JOIN U ON U.ID = A.ID SELECT N, C FROM T ORDER BY ID
--> 2 | '-  '
--> 6 | 'H  '
--> 10 | 'abc'
-- A row that the join finds twice is written once.
UPDATE T SET N = N + 1 FROM T, U WHERE T.ID = 10 SELECT @@ROWCOUNT, N FROM T WHERE ID = 10
--> 1 | 3
DELETE T FROM T JOIN U ON U.ID = T.ID AND U.F > 7
--> affected 1
SET ROWCOUNT 1 UPDATE T SET N = 0 SET ROWCOUNT 0 DELETE TOP (1) FROM U
SELECT (SELECT COUNT(*) FROM T WHERE N = 0), (SELECT COUNT(*) FROM U)
--> 1 | 1
TRUNCATE TABLE T INSERT T (N) VALUES (1) SELECT ID FROM T
--> 10
ALTER TABLE T ADD X INT NULL DEFAULT 1, Y VARCHAR(2) NOT NULL DEFAULT 'y'
GO
INSERT T (N) VALUES (2) SELECT X, Y FROM T ORDER BY ID
--> NULL | 'y'
--> 1 | 'y'
-- The function IDENTITY numbers the rows of SELECT INTO, in no set order, and the table goes on counting from there.
CREATE TABLE SRC (K VARCHAR(3), N INT)
INSERT SRC VALUES ('a', 1), ('b', NULL), ('c', 3)
GO
SELECT IDENTITY(INT, 1, 1) AS NO, K INTO #numbered FROM SRC
--> affected 3
SELECT COUNT(*), MIN(NO), MAX(NO), COUNT(DISTINCT NO) FROM #numbered
--> 3 | 1 | 3 | 3
SELECT TOP (0) * FROM #numbered
--> columns NO integer, K text(3)
--> no rows
INSERT #numbered (K) VALUES ('d') SELECT NO FROM #numbered WHERE K = 'd'
--> 4
INSERT #numbered (NO, K) VALUES (9, 'e')
--> error 544
SELECT IDENTITY(BIGINT, 10, 5) NO, N INTO #stepped FROM SRC WHERE N IS NOT NULL
INSERT #stepped (N) VALUES (4) SELECT SUM(NO), MAX(NO), COUNT(*) FROM #stepped
--> 45 | 20 | 3
SELECT IDENTITY(INT) AS NO INTO #empty FROM SRC WHERE N > 100
INSERT #empty DEFAULT VALUES SELECT NO FROM #empty
--> 1
SELECT IDENTITY(INT, 1, 1) AS NO FROM SRC
--> error 177
SELECT IDENTITY(INT, 1, 1) AS NO, ID INTO #twice FROM T
--> error 8108
SELECT IDENTITY(VARCHAR(5), 1, 1) AS NO INTO #text FROM SRC
--> error 2749
