SELECT LEN('şğ  '), LEFT('şeker', 2), RIGHT('kuş', 2), SUBSTRING('şeker', 0, 3), SUBSTRING('şeker', 4, 9), LEN(NULL)
--> 2 | 'şe' | 'uş' | 'şe' | 'er' | NULL
SELECT CHARINDEX('Ş', 'kuş kuş', 4), REPLACE('aŞaş', 'ş', '--'), STUFF('şeker', 2, 3, 'i'), REVERSE('kuş')
--> 7 | 'a--a--' | 'şir' | 'şuk'
SELECT LTRIM(' a '), RTRIM(' a '), UPPER('çiğ'), REPLICATE('0', 3), REPLICATE('0', -1), SPACE(2), RIGHT(1234, 2)
--> 'a ' | ' a' | 'ÇİĞ' | '000' | NULL | '  ' | '34'
SELECT STR(1.254, 6, 2), STR(123.45, 4, 2), STR(1234, 2), CHAR(222), ASCII('Ş'), CONCAT('a', NULL, 1), DATALENGTH('ş ')
--> '  1.25' | ' 123' | '**' | 'Ş' | 222 | 'a1' | 2
SELECT LEFT('a', -1)
--> error 537
SELECT LEN('a', 'b')
--> error 174
-- Only a text of MAX grows beyond 8000 characters.
SELECT DATALENGTH(REPLICATE(CAST('x' AS VARCHAR(MAX)), 9000)), DATALENGTH(REPLICATE('x', 9000))
--> 9000 | 8000
SELECT REPLICATE(CAST('ab' AS VARCHAR(MAX)), 1500000000)
--> error 7119

SELECT ISNULL(NULL, 1), ISNULL(CAST(NULL AS VARCHAR(2)), 'abc'), COALESCE(NULL, 1, 2.5), NULLIF('a', 'A '), NULLIF(1, 2)
--> 1 | 'ab' | 1.0 | NULL | 1
SELECT ROUND(2.675, 2), ROUND(-1.5, 0), ROUND(2.679, 2, 1), ROUND(1250, -2), FLOOR(-1.5), CEILING(1.2), ABS(-3), SIGN(-2.5)
--> 2.68 | -2.0 | 2.67 | 1300 | -2.0 | 2.0 | 3 | -1.0
SELECT POWER(10, 2), POWER(10, -1), POWER(10.0, -1), SQRT(16), ISNUMERIC('1.5'), ISNUMERIC(NULL), ISDATE('13/13/2024')
--> 100 | 0 | 0.1 | 4.0 | 1 | 0 | 0
SELECT SQRT(-1)
--> error 3623

SELECT DATEADD(m, 1, '01/31/2024'), DATEADD(yy, -1, '02/29/2024'), DATEADD(hh, 25, '01/31/2024'), EOMONTH('02/03/2024')
--> 2024-02-29 | 2023-02-28 | 2024-02-01 01:00:00 | 2024-02-29
-- DATEDIFF counts boundaries; 6 January 2024 was a Saturday.
SELECT DATEDIFF(yy, '12/31/2023', '01/01/2024'), DATEDIFF(d, '01/06/2024 23:59', '01/07/2024'),
    DATEDIFF(wk, '01/06/2024', '01/07/2024'), DATEDIFF(wk, '01/07/2024', '01/13/2024'), DATEDIFF(d, 0, '12/28/1899 06:00')
--> 1 | 1 | 1 | 0 | -4
SELECT DATEPART(dw, '01/07/2024'), DATEPART(wk, '01/06/2024'), DATEPART(wk, '01/07/2024'), DATEPART(q, '04/01/2024'),
    DATENAME(dw, '01/06/2024'), YEAR(0)
--> 1 | 1 | 2 | 2 | 'Saturday' | 1900
SELECT DATEADD(yy, 2000000000, '01/01/2024')
--> error 517
