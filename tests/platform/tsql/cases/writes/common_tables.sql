-- Writes through a common table of one table's rows, and writes of a few rows with TOP.
CREATE TABLE T (ID INT IDENTITY PRIMARY KEY, K VARCHAR(5), V INT)
CREATE TABLE U (ID INT, K VARCHAR(5))
GO
INSERT T (K, V) VALUES ('a', 1), ('b', 2), ('a', 3), (NULL, 4), ('b', 5), (NULL, 6), ('c', 7)
--> affected 7
-- The clean-up of duplicates keeps the first row of each key; the NULL keys are one key.
WITH d AS (SELECT *, ROW_NUMBER() OVER (PARTITION BY K ORDER BY ID) N FROM T) DELETE FROM d WHERE N > 1
--> affected 3
SELECT ID, K, V FROM T ORDER BY ID
--> 1 | 'a' | 1
--> 2 | 'b' | 2
--> 4 | NULL | 4
--> 7 | 'c' | 7
WITH s AS (SELECT V, ROW_NUMBER() OVER (ORDER BY ID DESC) R FROM T) UPDATE s SET V = R * 10
SELECT ID, V FROM T ORDER BY ID
--> 1 | 40
--> 2 | 30
--> 4 | 20
--> 7 | 10
-- Its own WHERE comes before the numbering, the statement's after it.
WITH s AS (SELECT K, V, ROW_NUMBER() OVER (ORDER BY ID) R FROM T WHERE K IS NOT NULL) UPDATE s SET V = R WHERE R > 1
--> affected 2
SELECT ID, V FROM T ORDER BY ID
--> 1 | 40
--> 2 | 2
--> 4 | 20
--> 7 | 3
WITH s (Kod, Deger) AS (SELECT t.K, t.V FROM T AS t WHERE t.V < 30)
UPDATE s SET Deger = Deger + 1 WHERE Kod = 'b' OR Kod IS NULL
SELECT ID, V FROM T ORDER BY ID
--> 1 | 40
--> 2 | 3
--> 4 | 21
--> 7 | 3
WITH a AS (SELECT * FROM T WHERE V < 30), b AS (SELECT ID, V FROM a WHERE ID > 2) DELETE b WHERE V = 3
SELECT ID FROM T ORDER BY ID
--> 1
--> 2
--> 4
WITH c AS (SELECT K, V FROM T) INSERT c VALUES ('z', 9)
SELECT ID, K, V FROM T WHERE ID > 4
--> 8 | 'z' | 9
-- Joined to another table, and named in the statement's FROM.
INSERT U VALUES (2, 'x'), (8, NULL)
WITH c AS (SELECT ID, V FROM T WHERE V > 5) UPDATE c SET V = -c.V FROM c JOIN U ON U.ID = c.ID
--> affected 1
SELECT ID, V FROM T ORDER BY ID
--> 1 | 40
--> 2 | 3
--> 4 | 21
--> 8 | -9
-- A common table hides a table of its name, and a write through it reaches the table it reads.
WITH U AS (SELECT * FROM T WHERE V < 0) DELETE U
--> affected 1
SELECT COUNT(*) FROM U
--> 2
WITH e AS (SELECT * FROM T WHERE 1 = 0) DELETE e OUTPUT deleted.ID
--> no rows
WITH U AS (SELECT ID, V FROM T WHERE ID = 4) DELETE U OUTPUT deleted.ID, deleted.V
--> 4 | 21

WITH d AS (SELECT *, ROW_NUMBER() OVER (ORDER BY ID) N FROM T) UPDATE d SET N = 1
--> error 4406
WITH d AS (SELECT K, V + 1 W FROM T) INSERT d (K, W) VALUES ('x', 1)
--> error 4406
WITH j AS (SELECT T.ID, U.K FROM T JOIN U ON U.ID = T.ID) DELETE j
--> error 4405
WITH g AS (SELECT K, COUNT(*) C FROM T GROUP BY K) DELETE g
--> error 4403
WITH g AS (SELECT DISTINCT K FROM T) UPDATE g SET K = 'q'
--> error 4403
WITH g AS (SELECT K FROM T GROUP BY GROUPING SETS ((K), ())) DELETE g
--> error 4403

-- TOP writes that many of the rows, whichever they are.
INSERT TOP (2) INTO U (ID, K) SELECT ID, K FROM T
--> affected 2
INSERT TOP (0) U SELECT ID, K FROM T
--> affected 0
INSERT TOP (1) U VALUES (10, 'p'), (11, 'q')
SELECT COUNT(*), COUNT(CASE WHEN ID IN (10, 11) THEN 1 END) FROM U
--> 5 | 1
UPDATE TOP (2) U SET K = 'top' WHERE ID IS NOT NULL
--> affected 2
DELETE TOP (3) U
--> affected 3
SELECT COUNT(*) FROM U
--> 2
DECLARE @n INT = NULL INSERT TOP (@n) U SELECT ID, K FROM T
--> error 1014
INSERT TOP (-1) U SELECT ID, K FROM T
--> error 1014
DELETE TOP (-1) U
--> error 1014
