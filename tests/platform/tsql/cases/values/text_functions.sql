SELECT QUOTENAME('a]b'), QUOTENAME('ab', '"'), QUOTENAME('it''s', ''''), QUOTENAME('x', '('), QUOTENAME('x', '}'),
    QUOTENAME('x', 'ab'), QUOTENAME(REPLICATE('a', 129)), QUOTENAME(NULL)
--> '[a]]b]' | '"ab"' | '''it''''s''' | '(x)' | '{x}' | NULL | NULL | NULL
-- TRIM takes away the characters it is given, at one end or both, by the collation.
SELECT TRIM('.,' FROM '..a,b.,'), TRIM('  a  '), TRIM(LEADING 'x' FROM 'xxaxx'), TRIM(TRAILING 'X' FROM 'xxaxx'),
    TRIM(BOTH FROM '  b  '), LTRIM('xxa', 'x'), RTRIM('axx', 'x'), TRIM('ab' FROM 'abba'), TRIM(NULL FROM 'a')
--> 'a,b' | 'a' | 'axx' | 'xxa' | 'b' | 'a' | 'a' | '' | NULL
SELECT CHOOSE(2, 'a', 'b', 'c'), CHOOSE(4, 'a', 'b'), CHOOSE(2.9, 1, 2.5, 3), CHOOSE(NULL, 1, 2), CHOOSE('1', 'x')
--> 'b' | NULL | 2.5 | NULL | 'x'
SELECT CHOOSE(1)
--> error 174

-- STRING_SPLIT gives the pieces, and numbers them if asked.
SELECT value FROM STRING_SPLIT('a,b,,c', ',')
--> 'a'
--> 'b'
--> ''
--> 'c'
SELECT * FROM STRING_SPLIT('x y', ' ', 1) ORDER BY ordinal DESC
--> columns value text(3), ordinal bigInt
--> 'y' | 2
--> 'x' | 1
SELECT COUNT(*) FROM STRING_SPLIT(NULL, ',')
--> 0
DECLARE @list VARCHAR(50) = '3,1'
SELECT L.value + 'x' FROM STRING_SPLIT(@list, ',') L WHERE L.value IN (SELECT value FROM STRING_SPLIT('1,2', ','))
--> '1x'
SELECT * FROM STRING_SPLIT('a', ',,')
--> error 214
DECLARE @n INT = 1 SELECT * FROM STRING_SPLIT('a', ',', @n)
--> error 8748

-- STRING_AGG leaves out NULL, and joins in the order asked for.
CREATE TABLE A (G INT, N VARCHAR(10), K INT)
INSERT A VALUES (1, 'b', 2), (1, 'a', 3), (1, NULL, 1), (2, 'c', 1), (3, NULL, 1)
SELECT G, STRING_AGG(N, ', ') WITHIN GROUP (ORDER BY K DESC) FROM A GROUP BY G ORDER BY G
--> 1 | 'a, b'
--> 2 | 'c'
--> 3 | NULL
SELECT STRING_AGG(N, '-') WITHIN GROUP (ORDER BY N) X, STRING_AGG(K, '') WITHIN GROUP (ORDER BY K, N DESC) Y FROM A
--> columns X text(8000), Y text(4000)
--> 'a-b-c' | '11123'
SELECT STRING_AGG(N, ',') FROM A WHERE 1 = 0
--> NULL
SELECT STRING_AGG(CAST(REPLICATE('x', 5000) AS VARCHAR(5000)), ',') FROM A
--> error 9829
SELECT LEN(STRING_AGG(CAST(REPLICATE('x', 5000) AS VARCHAR(MAX)), ',')) FROM A
--> 25004
-- CONCAT_WS leaves the NULLs out, with their separators, but not an empty text.
SELECT CONCAT_WS(', ', 'a', NULL, 'b', '', 3), CONCAT_WS('-', NULL, NULL), CONCAT_WS(NULL, 'a', 'b'), CONCAT_WS('/', NULL, 'x')
--> 'a, b, , 3' | '' | 'ab' | 'x'
SELECT CONCAT_WS(' ', N, G) FROM A ORDER BY K, G
--> '1'
--> 'c 2'
--> '3'
--> 'b 1'
--> 'a 1'
SELECT STRING_ESCAPE('a"b\c/d', 'json'), STRING_ESCAPE(CHAR(9) + 'x' + CHAR(13) + CHAR(10) + CHAR(31), 'json'),
    STRING_ESCAPE(NULL, 'json')
--> 'a\"b\\c\/d' | '\tx\r\n\u001f' | NULL
