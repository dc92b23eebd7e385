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
