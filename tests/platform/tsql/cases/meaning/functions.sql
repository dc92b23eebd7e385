SELECT ISNULL(NULL, 2), ISNULL(CAST(NULL AS VARCHAR(2)), 'abc'), ISNULL(CAST(NULL AS INT), 2.9), ISNULL(CAST(NULL AS FLOAT), 0)
--> 2 | 'ab' | 2 | 0.0
SELECT COALESCE(NULL, 1, 2.5), COALESCE(CAST(NULL AS VARCHAR(2)), 'abc'), NULLIF(1, 1), NULLIF(1, 2), IIF(1 > 2, 'a', 'b')
--> 1.0 | 'abc' | NULL | 1 | 'b'

SELECT LEN('çğ  '), LEN(' a'), LEN(123), LEN(NULL), LEFT('çğış', 2), RIGHT('çğış', 3), RIGHT('a', 5)
--> 2 | 2 | 3 | NULL | 'çğ' | 'ğış' | 'a'
SELECT SUBSTRING('çğış', 2, 2), SUBSTRING('abc', 0, 2), SUBSTRING('abc', 9, 1), LTRIM(' a '), RTRIM(' a ')
--> 'ğı' | 'a' | '' | 'a ' | ' a'
SELECT SUBSTRING('abc', 1, 0 - 1)
--> error 537
SELECT UPPER('çay'), LOWER('ŞEKER'), REPLACE('aXbx', 'x', '-'), REPLICATE('ab', 2), SPACE(2), REVERSE('çğ'), STUFF('abcd', 2, 2, 'X')
--> 'ÇAY' | 'şeker' | 'a-b-' | 'abab' | '  ' | 'ğç' | 'aXd'
SELECT CHARINDEX('Ş', 'aşaş'), CHARINDEX('ş', 'aşaş', 3), CHARINDEX('x', 'a'), CHARINDEX('', 'a'), PATINDEX('%[0-9]%', 'ğa1')
--> 2 | 4 | 0 | 0 | 3
SELECT ASCII('A'), CHAR(65), STR(12.345, 6, 1), STR(7), CONCAT('a', NULL, 1), ISNUMERIC('1.5'), ISNUMERIC('a')
--> 65 | 'A' | '  12.3' | '         7' | 'a1' | 1 | 0

SELECT ABS(-2), ABS(-2.5), SIGN(-3), FLOOR(-1.5), CEILING(1.2), POWER(2, 10), SQRT(16)
--> 2 | 2.5 | -1 | -2.0 | 2.0 | 1024 | 4.0
SELECT ROUND(2.5, 0), ROUND(-2.5, 0), ROUND(1.005, 2), ROUND(1250, -2), ROUND(1.99, 1, 1), ROUND(NULL, 1)
--> 3.0 | -3.0 | 1.01 | 1300 | 1.9 | NULL

EXEC sp_set_session_context N'SUBE', 7 EXEC sp_set_session_context @key = N'AD', @value = 'x'
GO
SELECT CAST(SESSION_CONTEXT(N'SUBE') AS INT) + 1, CAST(SESSION_CONTEXT(N'AD') AS VARCHAR(5)), SESSION_CONTEXT(N'NONE'), DB_NAME()
--> 8 | 'x' | NULL | 'TEST'
