CREATE TABLE LINES (ID INT IDENTITY PRIMARY KEY, CODE CHAR(1) NOT NULL CONSTRAINT UQ_CODE UNIQUE,
    QTY INT CONSTRAINT CK_QTY CHECK (QTY >= 0), PRICE DECIMAL(9,2), NOTE VARCHAR(10), OLD INT,
    TOTAL AS QTY * PRICE PERSISTED, LABEL AS (CAST(QTY AS VARCHAR(5)) + ' pcs'))
CREATE INDEX BY_TOTAL ON LINES (TOTAL)
CREATE TABLE SEEN (CODE CHAR(1), TOTAL DECIMAL(20,2))
INSERT LINES (CODE, QTY, PRICE, NOTE, OLD) VALUES ('a', 2, 1.25, '12', 1), ('b', 20, 3, NULL, 2)
GO
CREATE TRIGGER LINES_SEEN ON LINES AFTER UPDATE AS INSERT SEEN SELECT CODE, TOTAL FROM inserted
GO
-- A computed column keeps its expression, and the columns that it reads cannot change under it.
ALTER TABLE LINES ALTER COLUMN LABEL VARCHAR(20)
--> error 4928 Cannot alter column 'LABEL' because it is 'COMPUTED'.
ALTER TABLE LINES ALTER COLUMN PRICE DECIMAL(12,3)
--> error 5074 The column 'TOTAL' is dependent on column 'PRICE'.
ALTER TABLE LINES DROP COLUMN PRICE
--> error 5074 The column 'TOTAL' is dependent on column 'PRICE'.
ALTER TABLE LINES DROP COLUMN TOTAL
--> error 5074 The index 'BY_TOTAL' is dependent on column 'TOTAL'.

-- Other columns change, and the computed columns, keys, checks, indexes and triggers stay as they were.
ALTER TABLE LINES ALTER COLUMN NOTE INT
ALTER TABLE LINES DROP COLUMN OLD
INSERT LINES (CODE, QTY, PRICE, NOTE) VALUES ('c', 4, 0.5, 7)
UPDATE LINES SET QTY = QTY + 1 WHERE CODE IN ('a', 'c')
SELECT CODE, QTY, PRICE, NOTE + 1, TOTAL, LABEL FROM LINES ORDER BY ID
--> 'a' | 3 | 1.25 | 13 | 3.75 | '3 pcs'
--> 'b' | 20 | 3.0 | NULL | 60.0 | '20 pcs'
--> 'c' | 5 | 0.5 | 8 | 2.5 | '5 pcs'
SELECT CODE, TOTAL FROM SEEN ORDER BY CODE
--> 'a' | 3.75
--> 'c' | 2.5
SELECT CODE FROM LINES WHERE TOTAL > 3 ORDER BY TOTAL
--> 'a'
--> 'b'
INSERT LINES (CODE, QTY) VALUES ('a', 1)
--> error 2627 UQ_CODE
INSERT LINES (CODE, QTY) VALUES ('d', -1)
--> error 547 CK_QTY
INSERT LINES (CODE, TOTAL) VALUES ('d', 1)
--> error 271
SELECT name FROM syscolumns WHERE id = OBJECT_ID('LINES') ORDER BY colid
--> 'ID'
--> 'CODE'
--> 'QTY'
--> 'PRICE'
--> 'NOTE'
--> 'TOTAL'
--> 'LABEL'
GO

-- A view over the table keeps its INSTEAD OF trigger through both.
CREATE VIEW ORDERED AS SELECT CODE, QTY, NOTE, LABEL FROM LINES
GO
CREATE TRIGGER ORDERED_ADD ON ORDERED INSTEAD OF INSERT AS
    INSERT LINES (CODE, QTY, PRICE, NOTE) SELECT UPPER(CODE), QTY, 2, NOTE FROM inserted
GO
ALTER TABLE LINES ALTER COLUMN NOTE VARCHAR(8)
DROP INDEX LINES.BY_TOTAL
ALTER TABLE LINES DROP COLUMN TOTAL
INSERT ORDERED (CODE, QTY, NOTE) VALUES ('f', 6, 'six')
SELECT CODE, PRICE, NOTE, LABEL FROM LINES WHERE QTY > 4 ORDER BY ID
--> 'b' | 3.0 | NULL | '20 pcs'
--> 'c' | 0.5 | '7' | '5 pcs'
--> 'F' | 2.0 | 'six' | '6 pcs'
-- Once the column that it names is gone, the view fails where it is used.
ALTER TABLE LINES DROP COLUMN LABEL
SELECT * FROM ORDERED
--> error 207 Invalid column name 'LABEL'.

-- A table keeps a column that is stored.
CREATE TABLE ONLY_COMPUTED (A AS 1)
--> error 40517 A table of computed columns alone
CREATE TABLE ONE_STORED (A INT, B AS 1)
ALTER TABLE ONE_STORED DROP COLUMN A
--> error 4923 'A' is the only data column in table 'ONE_STORED'
