SELECT '1' + '2', '1' + 2, 1 + ' 2 ', '1.5' + 1e0, 'a' + NULL, 1 + NULL, '' + 1
--> '12' | 3 | 3 | 2.5 | NULL | NULL | 1
SELECT 7 / 2, -7 / 2, 7 / 2.0, 7e0 / 2, 7 % 3, -7 % 3, CAST(7 AS FLOAT) / 2
--> 3 | -3 | 3.5 | 3.5 | 1 | -1 | 3.5
SELECT 1 WHERE 0.1 + 0.2 = 0.3 AND 10 > '9' AND '10' < '9'
--> 1
SELECT 1 / 0
--> error 22012,8134
SELECT 1e0 / 0
--> error 8134
SELECT 1 % 0
--> error 8134
SELECT CASE WHEN 1 = 1 THEN 0 ELSE 1 / 0 END, 1 / NULLIF(0, 0), NULL / 0
--> 0 | NULL | NULL
SELECT 2147483647 + 1
--> error 8115
SELECT CAST(2147483647 AS BIGINT) + 1
--> 2147483648
SELECT 'a' + 1
--> error 245
SELECT CAST('1.5' AS INT)
--> error 245
SELECT CAST('x' AS FLOAT)
--> error 8114
SELECT CAST(256 AS TINYINT)
--> error 220
SELECT CAST(1000 AS DECIMAL(4,2))
--> error 8115
SELECT CAST(2.9 AS INT), CAST(-2.9e0 AS INT), CAST(2.345 AS DECIMAL(9,2)), CONVERT(NUMERIC(28, 8), 1e0 / 3), CAST(5 AS BIT)
--> 2 | -2 | 2.35 | 0.33333333 | 1
SELECT CAST(12 AS VARCHAR(10)), CAST('ab' AS CHAR(4)), CAST('çğış' AS VARCHAR(3)), CAST(CAST(2 AS DECIMAL(9,2)) AS VARCHAR)
--> '12' | 'ab  ' | 'çğı' | '2.00'
SELECT CAST(1.5e0 AS VARCHAR), TRY_CAST('x' AS INT), TRY_CONVERT(INT, '4')
--> '1.5' | NULL | 4

CREATE TABLE T (I INT, F FLOAT, S VARCHAR(5), D DATETIME, M DECIMAL(9,2))
INSERT T VALUES ('12', 3, 45, '01/31/2024', 1.005), (2.9, '0.5', '007', '', '2')
SELECT * FROM T ORDER BY I
--> 2 | 0.5 | '007' | 1900-01-01 | 2.0
--> 12 | 3.0 | '45' | 2024-01-31 | 1.01
-- A float column that holds a whole number still divides as a float.
SELECT F / 2, I / 5, S + S, S + I FROM T WHERE I = '12'
--> 1.5 | 2 | '4545' | 57
SELECT I FROM T WHERE S = 7 AND I IN ('2', '3') AND D = '' AND D = 0
--> 2
SELECT I FROM T WHERE D BETWEEN '2024-01-31' AND '20240131' AND D > '12/31/2023' AND D IN ('1/31/2024')
--> 12
SELECT I FROM T WHERE I = 'x'
--> error 245
SELECT I + 1 A, F * I B, S + 'xy' C, D + 1 D, COUNT(*) E, MAX(S) F FROM T WHERE 1=2 GROUP BY I, F, S, D
--> columns A integer, B floating, C text(7), D dateTime, E integer, F text(5)
--> no rows
