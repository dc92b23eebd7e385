CrEaTe TaBlE [Order Lines] ([Key] int, Ad varchar(10), "a]b" int)
insert [order lines] values(5,N'xŞ',1),(6,'it''s',2)
GO
select[KEY]from[Order Lines]where[key]=5And ad LIKE'x%'
--> 5
SELECT /* a /* nested */ 'comment */ [a]]b] -- FROM 'x
FROM "Order Lines" WHERE AD='it''s';;
--> 2
SELECT '--not', '/* a comment */', '', 0x0aFF, .5, 1e2, 2147483648
--> '--not' | '/* a comment */' | '' | 0x0AFF | 0.5 | 100.0 | 2147483648
SELECT 1 SELECT 2; BEGIN SELECT 3; END
--> 1
--> next
--> 2
--> next
--> 3
SELECT 1 A, B = 2, 3 AS 'C c', 4 [D], 5
--> columns A integer, B integer, C c integer, D integer, ? integer
--> 1 | 2 | 3 | 4 | 5
SELECT 2+3*4, (2+3)*4, 10-2-3, 2*3%4, 5--1
, 5- -1, -2*-3, 100/-10*10, 6&3|8, ~0
--> 14 | 20 | 5 | 2 | 5 | 6 | 6 | -1 | 10 | -1
SELECT 1 WHERE 1=1 OR 1=2 AND 1=3
--> 1
SELECT 1 WHERE NOT 1=1 AND 1=2 OR 2 != 2 OR 1 !< 2
--> no rows
-- !> is <= and !< is >=; against NULL neither holds, nor does its NOT.
SELECT A, B, CASE WHEN A !> B THEN 1 WHEN NOT (A !> B) THEN 0 END, CASE WHEN A !< B THEN 1 WHEN NOT (A !< B) THEN 0 END
FROM (VALUES (1, 1, 2), (2, 2, 2), (3, 3, 2), (4, NULL, 2), (5, 2, NULL)) V (N, A, B) ORDER BY N
--> 1 | 2 | 1 | 0
--> 2 | 2 | 1 | 1
--> 3 | 2 | 0 | 1
--> NULL | 2 | NULL | NULL
--> 2 | NULL | NULL | NULL
-- Nothing of a batch runs if any of it is refused.
DELETE [Order Lines]
GOTO DONE
--> error 40517 GOTO is not supported (line 3, column 1)
SELECT COUNT(*) FROM [Order Lines]
--> 2
SELECT NO_SUCH(1)
--> error 195 NO_SUCH
