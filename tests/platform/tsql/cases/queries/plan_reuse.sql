-- Each pair has one shape, so its second half meets the plan of its first.
CREATE TABLE T (A INT, B VARCHAR(3))
GO
INSERT T VALUES (1, 'zz')
GO
INSERT T VALUES (-2, 'z''z')
GO
INSERT T VALUES (3, 'long')
--> error 2628 column 'B'
SELECT TOP 1 A, B FROM T ORDER BY 1 DESC
--> 1 | 'zz'
SELECT TOP 2 A, B FROM T ORDER BY 1 DESC
--> 1 | 'zz'
--> -2 | 'z''z'
SELECT TOP 1 -A, A FROM T ORDER BY 1
--> -1 | 1
SELECT TOP 1 -A, A FROM T ORDER BY 2
--> 2 | -2
SELECT CAST('abcdef' AS VARCHAR(2)), CONVERT(VARCHAR(10), CAST('20240131' AS DATETIME), 104)
--> 'ab' | '31.01.2024'
SELECT CAST('abcdef' AS VARCHAR(4)), CONVERT(VARCHAR(10), CAST('20240131' AS DATETIME), 112)
--> 'abcd' | '20240131'
SELECT 'a' 'X'
--> columns X text(1)
--> 'a'
SELECT 'abc' 'X'
--> columns X text(3)
--> 'abc'
SELECT 'abc' 'Y'
--> columns Y text(3)
--> 'abc'
SELECT ISNULL('a', 'b') + 'c', COALESCE(NULL, 'a', 'b')
--> 'ac' | 'a'
SELECT ISNULL('long', 'b') + 'text', COALESCE(NULL, 'longer', 'b')
--> 'longtext' | 'longer'
SELECT CAST(1.5 AS VARCHAR(9)), 1.5 * 2, 1.5 + A FROM T WHERE A = 1
--> '1.5' | 3.0 | 2.5
SELECT CAST(123.250 AS VARCHAR(9)), 1234.125 * 2, 0.0625 + A FROM T WHERE A = 1
--> '123.250' | 2468.25 | 1.0625
SELECT A FROM T WHERE B LIKE 'zz%'
--> 1
SELECT A FROM T WHERE B LIKE '_''_'
--> -2
SELECT OBJECT_ID('U')
--> NULL
SELECT * FROM T WHERE A = 1
--> 1 | 'zz'
ALTER TABLE T ADD C INT NOT NULL DEFAULT 7
GO
SELECT * FROM T WHERE A = 1
--> 1 | 'zz' | 7
-- A definition that is rolled back takes its plans with it.
BEGIN TRAN DROP TABLE T CREATE TABLE T (X INT, A INT) INSERT T VALUES (5, 1)
GO
SELECT * FROM T WHERE A = 1
--> 5 | 1
ROLLBACK
GO
SELECT * FROM T WHERE A = 1
--> 1 | 'zz' | 7
DROP TABLE T
GO
SELECT * FROM T WHERE A = 1
--> error 208
-- A parameter's name may begin with a currency's sign, which then starts no money.
SELECT :$1
--> error 8178 ':$1'
SELECT :$2
--> error 8178 ':$2'
SELECT :£2
--> error 8178 ':£2'
