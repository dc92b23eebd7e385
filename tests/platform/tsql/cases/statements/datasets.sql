-- The statements that datasets generate, in their own layout.
CREATE TABLE TBLCARI (ID INT IDENTITY, A VARCHAR(5), B INT, TARIH DATETIME)
GO
CREATE PROCEDURE KVP_SETQUERYINFO @INFO VARCHAR(MAX), @STATEMENT VARCHAR(MAX) AS
IF @STATEMENT IS NOT NULL EXEC (@STATEMENT)
GO
SELECT 'OPENFORTESTCONNECTION'
--> 'OPENFORTESTCONNECTION'
BEGIN
EXEC KVP_SETQUERYINFO '<KavQInfo/>',NULL;
INSERT INTO TBLCARI (A, B)
 VALUES ('a', 1);
 END
--> affected 1
EXEC KVP_SETQUERYINFO '<KavQInfo/>','INSERT INTO TBLCARI (A, B, TARIH) VALUES (''a'', 2, ''01/31/2024 10:00:00''), (''a'', NULL, NULL), (''b'', 1, NULL)'
--> affected 3
SELECT @@identity
--> 4.0
Select Count(*) From TBLCARI (UPDLOCK) WHERE A = 'a'
--> 3
Select * From TBLCARI  WHERE 1=2
--> columns ID integer, A text(5), B integer, TARIH dateTime
--> no rows
--XQueryOptionSelectedFields
SET ROWCOUNT 2
SELECT  ID FROM TBLCARI With(NoLock)
Where  (ID > 0) And
 ( (A = 'a' And (B > 1 And B IS NOT  NULL )) Or ((A > 'a' And A IS NOT  NULL )) )
 ORDER BY A ASC, B ASC
SET ROWCOUNT 0
--> 2
--> 4
SET ROWCOUNT 2
SELECT  ID FROM TBLCARI With(NoLock)
Where  ( (A = 'a' And (B < 2 Or B IS  NULL )) Or ( 0 = 1 ) )
 ORDER BY A DESC, B DESC
SET ROWCOUNT 0
--> 1
--> 3
-- Keys come back as text, whatever their column's type.
SET LOCK_TIMEOUT 1000000;
Update TBLCARI Set B = '5'
Where (ID = '2') And
 (TARIH = '01/31/2024 10:00:00')
SET LOCK_TIMEOUT -1;
--> affected 1
Delete From TBLCARI Where (A = 'a') And (B Is Null )
--> affected 1
