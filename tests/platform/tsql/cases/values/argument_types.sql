-- Functions of text take a number, money, a bit or an identifier as its text.
SELECT LEN(123), LEN(1.50), LEN(CAST(1 AS MONEY)), LEN(CAST(1 AS BIT)), LEN(NEWID()), LEN(1.5e0), UPPER(12),
    REVERSE(123), LEFT(12345, 2), REPLACE(1234, 2, 9), CHARINDEX(3, 12345), ASCII(7), LTRIM(CAST(-2.5 AS MONEY))
--> 3 | 4 | 4 | 1 | 36 | 3 | '12' | '321' | '12' | '1934' | 3 | 55 | '-2.50'
-- Those that take characters or bytes as they are take nothing else.
SELECT SUBSTRING(12345, 2, 2)
--> error 8116 Argument data type int is invalid for argument 1 of substring function.
SELECT SUBSTRING(CAST(1 AS BIT), 1, 1)
--> error 8116 bit
SELECT SUBSTRING(NEWID(), 1, 8)
--> error 8116 uniqueidentifier
SELECT SUBSTRING(CAST(1 AS MONEY), 1, 1)
--> error 8116 money
SELECT STUFF(GETDATE(), 1, 1, 'x')
--> error 8116 argument 1 of stuff function
-- A binary stays binary.
SELECT SUBSTRING(0x0102030405, 2, 3) A, STUFF(0x010203, 2, 1, 0xFFFF) B, SUBSTRING(0x0102, 2, 9), STUFF(0x010203, 1, 2, NULL)
--> columns A binary(5), B binary(8000), ? binary(2), ? binary(8000)
--> 0x020304 | 0x01FFFF03 | 0x02 | 0x03
-- STUFF deletes where it is given NULL to put in, but a NULL elsewhere is NULL.
SELECT STUFF('ab', 2, 1, NULL), STUFF('abc', 2, 1, 'xy'), STUFF('ab', 3, 1, NULL), STUFF(NULL, 1, 1, 'x'), STUFF('ab', NULL, 1, 'x')
--> 'a' | 'axyc' | NULL | NULL | NULL
