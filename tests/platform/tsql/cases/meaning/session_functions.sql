CREATE TABLE T (A INT IDENTITY(10, 5), B INT)
CREATE TABLE U (A INT)
GO
-- IDENT_CURRENT gives the seed until a row has been inserted.
SELECT IDENT_CURRENT('T'), IDENT_CURRENT('U'), IDENT_CURRENT('NOPE')
--> 10.0 | NULL | NULL
INSERT T (B) VALUES (1), (2) DELETE T
SELECT IDENT_CURRENT('dbo.T')
--> 15.0
SELECT XACT_STATE()
--> 0
BEGIN TRAN SELECT XACT_STATE() ROLLBACK
--> 1
GO
-- SERVERPROPERTY says what this engine is, and gives NULL for what it does not know.
SELECT SERVERPROPERTY('Collation'), SERVERPROPERTY('edition'), SERVERPROPERTY('Nothing'),
    CASE WHEN SERVERPROPERTY('ProductVersion') LIKE '%.%' THEN 1 END, SERVERPROPERTY('ServerName')
--> 'Turkish_CI_AS' | 'TalvorenX embedded' | NULL | 1 | 'TalvorenX'
-- The database's collation, and what a collation is.
SELECT DATABASEPROPERTYEX('TEST', 'Collation'), DATABASEPROPERTYEX('MISSING', 'Collation'),
    COLLATIONPROPERTY('Turkish_CI_AS', 'CodePage'), COLLATIONPROPERTY('turkish_ci_as', 'LCID'),
    COLLATIONPROPERTY('Latin1_General_CS_AS', 'ComparisonStyle'), COLLATIONPROPERTY('Latin1_General_BIN2', 'ComparisonStyle'),
    COLLATIONPROPERTY('Latin1_General_100_CI_AS_SC_UTF8', 'CodePage'), COLLATIONPROPERTY('Nothing', 'CodePage')
--> 'Turkish_CI_AS' | NULL | 1254 | 1055 | 196608 | 0 | 65001 | NULL
SELECT name, description FROM sys.fn_helpcollations() WHERE name IN ('Turkish_CI_AS', 'Latin1_General_BIN2') ORDER BY name
--> 'Latin1_General_BIN2' | 'Latin1-General, binary code point comparison sort'
--> 'Turkish_CI_AS' | 'Turkish, case-insensitive, accent-sensitive, kanatype-insensitive, width-insensitive'
SELECT COUNT(*) FROM fn_helpcollations() WHERE COLLATIONPROPERTY(name, 'CodePage') IS NULL
--> 0
