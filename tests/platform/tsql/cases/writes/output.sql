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
-- The other tables of FROM show the row that the written row was joined to, as it was before the write.
UPDATE T SET QTY = 1 OUTPUT X.NAME, X.QTY, inserted.QTY FROM T JOIN T X ON X.ID = T.ID WHERE T.ID = 5
--> 'd' | 4 | 1
DELETE T OUTPUT inserted.ID
--> error 4104
DECLARE @x INT INSERT LOG OUTPUT @x = inserted.N VALUES ('h')
--> error 102
DELETE T OUTPUT T.ID FROM T JOIN LOG ON LOG.N = T.NAME
--> error 4104
CREATE TABLE CUSTS (ID INT PRIMARY KEY, NAME VARCHAR(10), CLOSED BIT)
CREATE TABLE ORDERS (ID INT PRIMARY KEY, CUST INT, AMOUNT DECIMAL(9, 2))
GO
INSERT CUSTS VALUES (1, 'Ada', 1), (2, 'Bo', 0), (3, NULL, 1)
INSERT ORDERS VALUES (10, 1, 5.5), (11, 1, NULL), (12, 2, 7), (13, 3, 1), (14, NULL, 2)
DECLARE @gone TABLE (ID INT, AMOUNT DECIMAL(9, 2), NAME VARCHAR(10))
DELETE O OUTPUT deleted.ID, deleted.AMOUNT, C.NAME INTO @gone FROM ORDERS O JOIN CUSTS C ON C.ID = O.CUST
WHERE C.CLOSED = 1
SELECT * FROM @gone ORDER BY ID
--> 10 | 5.5 | 'Ada'
--> 11 | NULL | 'Ada'
--> 13 | 1.0 | NULL
UPDATE O SET AMOUNT = O.AMOUNT + 1 OUTPUT deleted.AMOUNT, inserted.AMOUNT, C.NAME, C.ID
FROM ORDERS O JOIN CUSTS C ON C.ID = O.CUST WHERE C.NAME = 'Bo'
--> 7.0 | 8.0 | 'Bo' | 2
-- A row that an outer join kept has NULL for the other table; one joined to many rows is written and shown once.
UPDATE O SET AMOUNT = 0 OUTPUT inserted.ID, deleted.AMOUNT, C.ID FROM ORDERS O LEFT JOIN CUSTS C ON C.ID = O.CUST
WHERE O.ID = 14
--> 14 | 2.0 | NULL
UPDATE C SET CLOSED = 1 OUTPUT inserted.ID, CASE WHEN O.ID IN (12, 14) THEN 'one' END
FROM CUSTS C JOIN ORDERS O ON O.CUST = C.ID OR O.CUST IS NULL WHERE C.ID = 2
--> 2 | 'one'
DELETE C OUTPUT deleted.ID, O.ID FROM CUSTS C JOIN ORDERS O ON O.CUST = C.ID WHERE 1 = 0
--> no rows
