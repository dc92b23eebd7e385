CREATE TABLE T (ID INT IDENTITY(1,1) PRIMARY KEY, NAME VARCHAR(10), QTY INT DEFAULT 5)
GO
-- OUTPUT shows the rows as written, with their identities and defaults.
INSERT T (NAME) OUTPUT inserted.ID, inserted.NAME, inserted.QTY VALUES ('a'), ('b')
--> 1 | 'a' | 5
--> 2 | 'b' | 5
UPDATE T SET QTY = QTY * 2 OUTPUT deleted.QTY AS BEFORE, inserted.QTY, inserted.NAME + '!' WHERE NAME = 'b'
--> columns BEFORE integer, QTY integer, ? text(11)
--> 5 | 10 | 'b!'
DELETE T OUTPUT deleted.* WHERE ID = 1
--> 1 | 'a' | 5
DELETE T OUTPUT deleted.ID WHERE ID = 99
--> no rows
-- INTO a table, here a table variable, with or without a column list.
DECLARE @ids TABLE (ID INT, NAME VARCHAR(10))
INSERT INTO T (NAME, QTY) OUTPUT inserted.ID, inserted.NAME INTO @ids SELECT NAME + 'x', 1 FROM T
INSERT INTO T (NAME, QTY) OUTPUT inserted.ID, UPPER(inserted.NAME) INTO @ids (ID, NAME) VALUES ('c', 3), ('d', 4)
SELECT @@ROWCOUNT
SELECT ID, NAME FROM @ids ORDER BY ID
--> 2
--> next
--> 3 | 'bx'
--> 4 | 'C'
--> 5 | 'D'
DECLARE @gone TABLE (ID INT)
DELETE T OUTPUT deleted.ID INTO @gone WHERE QTY < 4
--> affected 2
CREATE TABLE LOG (N VARCHAR(10))
GO
CREATE TRIGGER T_LOG ON T AFTER INSERT AS INSERT LOG SELECT NAME FROM inserted
GO
DECLARE @seen TABLE (NAME VARCHAR(10))
INSERT T (NAME) OUTPUT inserted.NAME INTO @seen VALUES ('e')
SELECT NAME FROM @seen UNION ALL SELECT N FROM LOG
--> 'e'
--> 'e'
INSERT T (NAME) OUTPUT inserted.NAME VALUES ('f')
--> error 334
INSERT LOG OUTPUT inserted.N INTO T (NAME) VALUES ('g')
--> error 331
UPDATE T SET QTY = 1 OUTPUT X.NAME FROM T JOIN T X ON X.ID = T.ID
--> error 40517 OUTPUT of the columns of other tables
DELETE T OUTPUT inserted.ID
--> error 4104
DECLARE @x INT INSERT LOG OUTPUT @x = inserted.N VALUES ('h')
--> error 102
