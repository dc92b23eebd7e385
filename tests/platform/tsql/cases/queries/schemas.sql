-- Schemas other than dbo: a name in two schemas stands for two objects.
CREATE SCHEMA sales AUTHORIZATION dbo
GO
CREATE SCHEMA SALES
--> error 42S01,2714 There is already an object named 'SALES' in the database.
CREATE SCHEMA sys
--> error 42S01,2714
CREATE SCHEMA ghost AUTHORIZATION nobody
--> error 15151
SELECT 1 CREATE SCHEMA late
--> error 111
CREATE TABLE nowhere.T (A INT)
--> error 2760 The specified schema name "nowhere"
CREATE TABLE sys.T (A INT)
--> error 2760
IF SCHEMA_ID('audit') IS NULL EXEC ('CREATE SCHEMA audit')
IF SCHEMA_ID('audit') IS NULL EXEC ('CREATE SCHEMA audit')
SELECT name FROM sys.schemas WHERE name = 'Audit'
--> 'audit'

CREATE TABLE sales.ORDERS (ID INT CONSTRAINT ORDER_KEY PRIMARY KEY, AMOUNT DECIMAL(9,2))
CREATE TABLE ORDERS (ID INT CONSTRAINT ORDER_KEY PRIMARY KEY, NOTE VARCHAR(10))
INSERT sales.ORDERS VALUES (1, 2.5), (2, 0.5) INSERT dbo.ORDERS VALUES (1, 'home')
SELECT O.AMOUNT, D.NOTE FROM sales.ORDERS O JOIN ORDERS D ON D.ID = O.ID
--> 2.5 | 'home'
SELECT sales.ORDERS.AMOUNT FROM sales.ORDERS WHERE ID = 1
--> 2.5
SELECT [sales].[orders].ID FROM TEST.Sales.Orders ORDER BY 1
--> 1
--> 2
SELECT NOTE FROM TEST..ORDERS
--> 'home'
SELECT * FROM nowhere.ORDERS
--> error 42S02,208 Invalid object name 'nowhere.ORDERS'.
SELECT * FROM audit.ORDERS
--> error 42S02,208 Invalid object name 'audit.ORDERS'.
INSERT sales.ORDERS VALUES (1, 3)
--> error 23000,2627 Cannot insert duplicate key in object 'sales.ORDERS'.
INSERT ORDERS VALUES (1, 'again')
--> error 23000,2627 Cannot insert duplicate key in object 'dbo.ORDERS'.
CREATE TABLE sales.ORDERS (A INT)
--> error 42S01,2714 There is already an object named 'ORDERS' in the database.

-- Every statement that names a table finds it by its schema.
SELECT ID, AMOUNT INTO sales.COPY FROM sales.ORDERS
ALTER TABLE sales.COPY ADD N INT IDENTITY
CREATE UNIQUE INDEX BY_AMOUNT ON sales.COPY (AMOUNT)
UPDATE sales.COPY SET AMOUNT = AMOUNT + 1 OUTPUT inserted.AMOUNT WHERE ID = 1
--> 3.5
SET IDENTITY_INSERT sales.COPY ON
INSERT sales.COPY (ID, AMOUNT, N) VALUES (5, 5, 10)
SET IDENTITY_INSERT sales.COPY OFF
SELECT IDENT_CURRENT('sales.COPY'), IDENT_CURRENT('COPY'), COUNT(*) FROM sales.COPY
--> 10.0 | NULL | 3
INSERT sales.COPY (ID, AMOUNT) VALUES (6, 5)
--> error 23000,2601 Cannot insert duplicate key row in object 'sales.COPY' with unique index 'BY_AMOUNT'.
DROP INDEX sales.COPY.BY_AMOUNT
TRUNCATE TABLE sales.COPY
SELECT COUNT(*) FROM sales.COPY
--> 0
DROP TABLE sales.COPY
DROP TABLE sales.COPY
--> error 42S02,3701 Cannot drop the table 'sales.COPY'

-- The catalogue.
SELECT name, schema_id FROM sys.schemas WHERE schema_id < 5 ORDER BY schema_id
--> 'dbo' | 1
--> 'guest' | 2
--> 'INFORMATION_SCHEMA' | 3
--> 'sys' | 4
SELECT SCHEMA_NAME(SCHEMA_ID('SALES')), SCHEMA_ID('nowhere'), SCHEMA_NAME(), SCHEMA_ID(), SCHEMA_NAME(999),
       SCHEMA_ID('sys')
--> 'sales' | NULL | 'dbo' | 1 | NULL | 4
SELECT COUNT(*) FROM sys.schemas WHERE schema_id = SCHEMA_ID('sales') AND principal_id = 1 AND schema_id > 4
--> 1
SELECT s.name, o.name, o.type FROM sys.objects o JOIN sys.schemas s ON s.schema_id = o.schema_id
WHERE o.name IN ('ORDERS', 'ORDER_KEY') ORDER BY s.name, o.name
--> 'dbo' | 'ORDER_KEY' | 'PK'
--> 'dbo' | 'ORDERS' | 'U '
--> 'sales' | 'ORDER_KEY' | 'PK'
--> 'sales' | 'ORDERS' | 'U '
SELECT COUNT(*) FROM sys.tables WHERE name = 'ORDERS' AND schema_id = SCHEMA_ID('sales')
--> 1
SELECT COUNT(*) FROM sys.objects WHERE name IN ('sales', 'audit')
--> 0
SELECT OBJECT_SCHEMA_NAME(OBJECT_ID('sales.ORDERS')), OBJECT_NAME(OBJECT_ID('[sales].[orders]')),
       OBJECT_SCHEMA_NAME(OBJECT_ID('ORDERS')), OBJECT_SCHEMA_NAME(OBJECT_ID('TEST.sales.ORDER_KEY')),
       CASE WHEN OBJECT_ID('sales.ORDERS') <> OBJECT_ID('dbo.ORDERS') THEN 'two' END, OBJECT_ID('audit.ORDERS'),
       OBJECT_ID('sales.'), OBJECT_ID('sales')
--> 'sales' | 'ORDERS' | 'dbo' | 'sales' | 'two' | NULL | NULL | NULL
SELECT TABLE_SCHEMA, TABLE_NAME, TABLE_TYPE FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = 'ORDERS'
ORDER BY TABLE_SCHEMA
--> 'dbo' | 'ORDERS' | 'BASE TABLE'
--> 'sales' | 'ORDERS' | 'BASE TABLE'
SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_SCHEMA = 'sales' AND TABLE_NAME = 'ORDERS'
ORDER BY ORDINAL_POSITION
--> 'ID'
--> 'AMOUNT'

-- Views, procedures, functions and triggers.
CREATE VIEW sales.BIG AS SELECT ID, AMOUNT FROM sales.ORDERS WHERE AMOUNT > 1
GO
CREATE PROCEDURE sales.TOTAL @ID INT AS SELECT AMOUNT FROM sales.ORDERS WHERE ID = @ID
GO
CREATE FUNCTION sales.TWICE (@X DECIMAL(9,2)) RETURNS DECIMAL(9,2) AS BEGIN RETURN @X * 2 END
GO
CREATE TABLE sales.LOG (ID INT)
GO
CREATE TRIGGER sales.NOTED ON sales.ORDERS AFTER INSERT AS INSERT sales.LOG SELECT ID FROM inserted
GO
CREATE TRIGGER dbo.NOTED ON sales.ORDERS AFTER DELETE AS RETURN
--> error 2103
CREATE TRIGGER COUNTED ON sales.LOG AFTER INSERT AS RETURN
GO
CREATE PROCEDURE TOTAL AS SELECT 'dbo'
GO
SELECT OBJECT_SCHEMA_NAME(OBJECT_ID('sales.COUNTED')), OBJECT_ID('COUNTED')
--> 'sales' | NULL
CREATE TABLE LINES (ORDER_ID INT CONSTRAINT LINE_ORDER REFERENCES sales.ORDERS (ID))
INSERT LINES VALUES (2)
INSERT LINES VALUES (9)
--> error 23000,547 The conflict occurred in database "TEST", table "sales.ORDERS".
DROP TABLE sales.ORDERS
--> error 3726
DELETE sales.ORDERS WHERE ID = 2
--> error 23000,547 table "dbo.LINES"
DROP TABLE LINES
EXEC sales.TOTAL 1
--> 2.5
EXEC TOTAL
--> 'dbo'
EXEC audit.TOTAL
--> error 2812
SELECT sales.TWICE(AMOUNT) FROM sales.BIG
--> 5.0
SELECT ID FROM BIG
--> error 208
INSERT sales.ORDERS VALUES (3, 7)
SELECT ID FROM sales.LOG
--> 3
SELECT ROUTINE_SCHEMA, ROUTINE_NAME FROM INFORMATION_SCHEMA.ROUTINES ORDER BY ROUTINE_SCHEMA, ROUTINE_NAME
--> 'dbo' | 'TOTAL'
--> 'sales' | 'TOTAL'
--> 'sales' | 'TWICE'
SELECT s.name, o.name FROM sys.objects o JOIN sys.schemas s ON s.schema_id = o.schema_id WHERE o.type IN ('V', 'TR')
ORDER BY o.name
--> 'sales' | 'BIG'
--> 'sales' | 'COUNTED'
--> 'sales' | 'NOTED'
SELECT TABLE_SCHEMA FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_NAME = 'BIG'
--> 'sales'

-- Moving an object to another schema, with its constraints, triggers and rows.
CREATE TABLE MOVED (A INT IDENTITY, B INT CONSTRAINT MOVED_B CHECK (B > 0))
CREATE TABLE ITEMS (A INT, M INT)
INSERT MOVED (B) VALUES (5)
GO
ALTER SCHEMA sales TRANSFER dbo.MOVED
INSERT sales.MOVED (B) VALUES (6)
SELECT A, B FROM sales.MOVED ORDER BY A
--> 1 | 5
--> 2 | 6
SELECT OBJECT_ID('MOVED'), OBJECT_SCHEMA_NAME(OBJECT_ID('sales.MOVED_B')), OBJECT_ID('MOVED_B')
--> NULL | 'sales' | NULL
INSERT sales.MOVED (B) VALUES (0)
--> error 23000,547
ALTER SCHEMA sales TRANSFER ORDERS
--> error 42S01,2714
ALTER SCHEMA nowhere TRANSFER ITEMS
--> error 15151
ALTER SCHEMA sales TRANSFER NOPE
--> error 15151
ALTER SCHEMA dbo TRANSFER sales.MOVED
SELECT B FROM MOVED WHERE A = 2
--> 6

-- Renaming keeps an object in its schema.
EXEC sp_rename 'sales.LOG', 'JOURNAL'
INSERT sales.JOURNAL VALUES (4)
SELECT ID FROM sales.JOURNAL ORDER BY ID
--> 3
--> 4
SELECT OBJECT_ID('sales.LOG'), OBJECT_SCHEMA_NAME(OBJECT_ID('sales.JOURNAL')), OBJECT_ID('JOURNAL')
--> NULL | 'sales' | NULL
EXEC sp_rename 'ITEMS', 'MOVED'
--> error 15335
EXEC sp_rename 'NOPE', 'OTHER'
--> error 15248
EXEC sp_rename 'ITEMS.M', 'N', 'COLUMN'
--> error 40517
EXEC sp_rename @objname = 'MOVED', @newname = 'KEPT'
SELECT B FROM KEPT ORDER BY A
--> 5
--> 6

-- A schema is dropped once it is empty.
DROP SCHEMA sales
--> error 3729 Cannot drop schema 'sales' because it is being referenced by object 'ORDERS'.
DROP SCHEMA dbo
--> error 3708
DROP SCHEMA nowhere
--> error 42S02,3701
DROP SCHEMA IF EXISTS nowhere
DROP TABLE sales.ORDERS
SELECT COUNT(*) FROM ORDERS
--> 1
DROP VIEW sales.BIG DROP PROCEDURE sales.TOTAL DROP FUNCTION sales.TWICE DROP TABLE sales.JOURNAL
DROP SCHEMA sales DROP SCHEMA audit
SELECT COUNT(*) FROM sys.schemas WHERE name IN ('sales', 'audit')
--> 0
CREATE TABLE sales.ORDERS (A INT)
--> error 2760
