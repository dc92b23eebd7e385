CREATE TABLE K (KOD VARCHAR(10) PRIMARY KEY)
INSERT K VALUES ('şeker'), ('Çay'), ('ab'), ('a_'), ('B')
GO
SELECT 1 WHERE 'çğöşü' = 'ÇĞÖŞÜ' AND 'i' = 'İ' AND 'ı' = 'I' AND 'i' <> 'I' AND N'KIR' <> N'KİR' AND 'a' = 'A  ' AND '' = ' ' AND 'a' <> ' a' AND 'c' <> 'ç' AND 'a' < 'B'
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
SELECT 1 WHERE 'a ' LIKE 'a' AND 'a' NOT LIKE 'a ' AND '' LIKE '%' AND 123 LIKE '1%' AND 'i' LIKE 'İ' AND 'i' NOT LIKE 'I'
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
-- Turkish pairs i with İ and ı with I. A COLLATE clause, or a column's own collation, says otherwise.
SELECT UPPER(N'istanbul'), LOWER(N'IĞDIR'), UPPER('i' COLLATE Latin1_General_CI_AS), LOWER(N'I' COLLATE Latin1_General_CS_AS)
--> 'İSTANBUL' | 'ığdır' | 'I' | 'i'
SELECT X FROM (VALUES ('ib'), ('ıa'), ('ca'), ('ça'), ('cz'), ('İa'), ('Ic')) V (X) ORDER BY X
--> 'ca'
--> 'cz'
--> 'ça'
--> 'ıa'
--> 'Ic'
--> 'İa'
--> 'ib'
SELECT X FROM (VALUES ('Ib'), ('ia'), ('ça'), ('cz')) V (X) ORDER BY X COLLATE Latin1_General_CI_AS
--> 'ça'
--> 'cz'
--> 'ia'
--> 'Ib'
SELECT 1 WHERE 'kir' = 'KIR' COLLATE Latin1_General_CI_AS AND 'a' <> 'A' COLLATE Latin1_General_CS_AS
    AND 'a' COLLATE Turkish_BIN2 > 'B' AND 'é' = 'e' COLLATE Turkish_CI_AI AND 'ç' <> 'c' COLLATE Turkish_CI_AI
    AND 'KIRAZ' LIKE 'kir%' COLLATE Latin1_General_CI_AS AND 'Kiraz' NOT LIKE 'k%' COLLATE Turkish_CS_AS
--> 1
SELECT CHARINDEX('ir', 'KIR'), CHARINDEX('ir', 'KIR' COLLATE Latin1_General_CI_AS), PATINDEX('%ır%', 'KIR'),
    REPLACE('KIRIK' COLLATE Latin1_General_CI_AS, 'i', 'x'), REPLACE(N'KİRİŞ', 'i', 'x')
--> 0 | 2 | 2 | 'KxRxK' | 'KxRxŞ'
SELECT COUNT(DISTINCT X), COUNT(DISTINCT X COLLATE Latin1_General_CI_AS) FROM (VALUES ('i'), ('I'), ('İ'), ('ı')) V (X)
--> 2 | 3
SELECT COUNT(*) FROM (VALUES ('i'), ('I'), ('İ'), ('ı')) V (X) GROUP BY X
--> 2
--> 2
-- Keys that differ only by the dot of an i are two keys; a column of another collation keeps its own.
CREATE TABLE C (KOD VARCHAR(10) PRIMARY KEY, L VARCHAR(10) COLLATE Latin1_General_CS_AS NOT NULL UNIQUE, T VARCHAR(10))
INSERT C VALUES ('KIR', 'a', 'a'), ('KİR', 'A', 'A')
--> affected 2
INSERT C VALUES ('kır', 'b', 'b')
--> error 23000,2627
SELECT KOD FROM C WHERE KOD = 'kir'
--> 'KİR'
SELECT L FROM C WHERE L = 'a' AND L LIKE 'a' AND CHARINDEX('a', L) = 1
--> 'a'
SELECT L FROM C ORDER BY L
--> 'a'
--> 'A'
SELECT COUNT(*) FROM C WHERE L = T
--> error 468 Cannot resolve the collation conflict between "Latin1_General_CS_AS" and "Turkish_CI_AS" in the equal to operation.
SELECT COUNT(*) FROM C WHERE L = T COLLATE DATABASE_DEFAULT
--> 2
SELECT L FROM C UNION SELECT T FROM C
--> error 468 in the UNION operation
SELECT COUNT(*) FROM C WHERE L + '' COLLATE Turkish_CI_AS = T COLLATE Latin1_General_CI_AS
--> error 468
ALTER TABLE C ALTER COLUMN T VARCHAR(10) COLLATE Latin1_General_CS_AS
SELECT COUNT(*) FROM C WHERE L = T AND T <> 'A'
--> 1
SELECT name, collation_name FROM sys.columns WHERE object_id = OBJECT_ID('C') ORDER BY column_id
--> 'KOD' | 'Turkish_CI_AS'
--> 'L' | 'Latin1_General_CS_AS'
--> 'T' | 'Latin1_General_CS_AS'
SELECT COLUMN_NAME, COLLATION_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'C' AND DATA_TYPE <> 'varchar'
--> no rows
SELECT 1 COLLATE Turkish_CI_AS
--> error 447
SELECT 'a' COLLATE Turkish_XX
--> error 448
-- A temporary table's texts have the server's collation, which is the companies' own.
CREATE TABLE #H (K VARCHAR(10))
INSERT #H VALUES ('kir'), ('kır')
SELECT C.KOD FROM C JOIN #H ON #H.K = C.KOD ORDER BY C.KOD
--> 'KIR'
--> 'KİR'
CREATE TABLE N (A INT, B NVARCHAR(5) COLLATE Turkish_CS_AS, C UNIQUEIDENTIFIER)
SELECT COLUMN_NAME, COLLATION_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'N' ORDER BY ORDINAL_POSITION
--> 'A' | NULL
--> 'B' | 'Turkish_CS_AS'
--> 'C' | NULL
