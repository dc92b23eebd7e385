CREATE TABLE K (KOD VARCHAR(10) PRIMARY KEY)
INSERT K VALUES ('şeker'), ('Çay'), ('ab'), ('a_'), ('B')
GO
SELECT 1 WHERE 'çğöşü' = 'ÇĞÖŞÜ' AND 'i' = 'I' AND 'a' = 'A  ' AND '' = ' ' AND 'a' <> ' a' AND 'c' <> 'ç' AND 'a' < 'B'
--> 1
SELECT KOD FROM K WHERE KOD = 'ŞEKER '
--> 'şeker'
INSERT K VALUES ('çAY ')
--> error 23000,2627
SELECT COUNT(*) FROM K WHERE KOD IN ('AB ', 'b') AND KOD + '' BETWEEN 'A' AND 'b' AND LEFT(KOD, 9) IN (SELECT UPPER(KOD) FROM K)
--> 2
SELECT CASE 'ş' WHEN 'Ş ' THEN 1 ELSE 0 END, NULLIF('ş', 'Ş'), MAX(X), MIN(X) FROM (SELECT 'a' X UNION ALL SELECT 'B') U
--> 1 | NULL | 'B' | 'a'
SELECT COUNT(*) FROM (SELECT 'ğ' X UNION ALL SELECT 'Ğ ') U GROUP BY X + ''
--> 2
SELECT X FROM (SELECT 'b' X UNION ALL SELECT NULL UNION ALL SELECT 'C' UNION ALL SELECT 'A') U ORDER BY X
--> NULL
--> 'A'
--> 'b'
--> 'C'

SELECT KOD FROM K WHERE KOD LIKE 'ŞE%'
--> 'şeker'
SELECT KOD FROM K WHERE KOD LIKE '_AY'
--> 'Çay'
SELECT KOD FROM K WHERE KOD LIKE 'a[_]' AND KOD LIKE 'a!_' ESCAPE '!'
--> 'a_'
SELECT KOD FROM K WHERE KOD LIKE '[A-B]%' AND KOD NOT LIKE '_[^b]' ORDER BY KOD
--> 'ab'
--> 'B'
-- Trailing blanks count in the pattern, not in the text.
SELECT 1 WHERE 'a ' LIKE 'a' AND 'a' NOT LIKE 'a ' AND '' LIKE '%' AND 123 LIKE '1%' AND 'i' LIKE 'I'
--> 1
SELECT 1 WHERE NULL LIKE '%' OR 'a' NOT LIKE NULL OR NULL = NULL OR NOT (1 = NULL)
--> no rows
-- A join on columns without an index, for which SQLite builds one, compares as every other.
CREATE TABLE JL (S VARCHAR(9)) CREATE TABLE JR (S VARCHAR(9))
INSERT JL VALUES ('a   '), ('İİİ'), ('x') INSERT JR VALUES ('A'), ('iii'), ('y')
SELECT COUNT(*) FROM JL JOIN JR ON JR.S = JL.S
--> 2
-- ESCAPE must give one character.
SELECT 1 WHERE 'a' LIKE 'a' ESCAPE ''
--> error 506
SELECT 1 WHERE 'a%' LIKE 'a!%' ESCAPE '!' AND 'a' LIKE 'a' ESCAPE NULL
--> no rows
