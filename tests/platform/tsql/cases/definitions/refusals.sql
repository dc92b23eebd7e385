-- What SQL Server has and this engine lacks is refused by its name.
CREATE TABLE T (A SQL_VARIANT)
--> error 40517 The type SQL_VARIANT is not supported
CREATE TABLE T (A INT, B xml)
--> error 40517 The type xml is not supported
DECLARE @g GEOGRAPHY
--> error 40517 The type GEOGRAPHY is not supported
SELECT CAST(1 AS ROWVERSION)
--> error 40517 The type ROWVERSION is not supported
SELECT PARSE('2024-01-31 10:00 +03:00' AS DATETIMEOFFSET)
--> error 40517 PARSE into a DATETIMEOFFSET
CREATE TABLE T (A NOSUCHTYPE)
--> error 2715

-- What SQL Server itself refuses.
CREATE TABLE T (A INT CHECK (A < (SELECT 1)))
--> error 1046
CREATE TABLE T (A INT CHECK (EXISTS (SELECT 1)))
--> error 1046
CREATE TABLE T (A INT, B AS A + (SELECT 1))
--> error 1046
CREATE TABLE T (A INT DEFAULT (SELECT 1))
--> error 1046
CREATE TABLE T (A INT CHECK (A IN (SELECT 1)))
--> error 1046
SELECT COUNT(*) FROM sysobjects WHERE name = 'T'
--> 0
