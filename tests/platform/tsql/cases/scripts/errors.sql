CREATE TABLE T (A INT PRIMARY KEY, B VARCHAR(5))
GO
-- Most errors end their statement alone: it is undone, and the batch and its transaction go on.
BEGIN TRAN
INSERT T VALUES (1, 'a')
INSERT T VALUES (1, 'dup')
INSERT T VALUES (2, 'b')
COMMIT
SELECT A, B, @@TRANCOUNT FROM T ORDER BY A
--> 1 | 'a' | 0
--> 2 | 'b' | 0
--> error 2627 PRIMARY KEY
BEGIN TRAN
INSERT T VALUES (3, 'c')
INSERT T VALUES (1, 'dup')
IF @@ERROR <> 0 ROLLBACK
SELECT COUNT(*), @@TRANCOUNT FROM T WHERE A = 3
--> 0 | 0
--> error 2627
-- @@ERROR and @@ROWCOUNT are those of the statement before; IF and a block set neither.
UPDATE T SET B = 'x' WHERE A = 1
SELECT @@ERROR, @@ROWCOUNT
INSERT T VALUES (2, 'dup')
SELECT @@ERROR, @@ROWCOUNT
SELECT @@ERROR
IF 1 = 1 BEGIN INSERT T VALUES (2, 'dup') END
SELECT @@ERROR
--> 0 | 1
--> next
--> 2627 | 0
--> next
--> 0
--> next
--> 2627
--> error 2627
--> error 2627
CREATE TABLE U (A INT NOT NULL CHECK (A > 0), B VARCHAR(2))
GO
INSERT U VALUES (NULL, 'a')
INSERT U VALUES (-1, 'b')
INSERT U VALUES (1, 'long')
INSERT U VALUES (1 / 0, 'd')
INSERT U VALUES (CAST(3000000000 AS BIGINT) * 1, 'e')
INSERT U VALUES (2, 'ok')
SELECT A, B FROM U
--> 2 | 'ok'
--> error 515
--> error 547
--> error 2628
--> error 8134
--> error 8115
-- A text that does not convert to a number or date ends the batch and rolls its transaction back.
BEGIN TRAN
INSERT T VALUES (10, 'j')
SELECT CAST('abc' AS INT)
SELECT 'not reached'
--> error 245
SELECT COUNT(*), @@TRANCOUNT FROM T WHERE A = 10
--> 0 | 0
BEGIN TRAN
INSERT T VALUES (10, 'j')
SELECT CAST('1,5' AS DECIMAL(5, 2))
--> error 8114
BEGIN TRAN
INSERT T VALUES (10, 'j')
SELECT CAST('someday' AS DATETIME)
--> error 241
SELECT COUNT(*), @@TRANCOUNT FROM T WHERE A = 10
--> 0 | 0
-- THROW and a statement that cannot be compiled end the batch, not the transaction.
BEGIN TRAN
INSERT T VALUES (11, 'k')
;THROW 50001, 'Stopped here.', 1
SELECT 'not reached'
--> error 50001 Stopped here.
SELECT * FROM T WHERE A = 11
INSERT T VALUES (12, 'l')
SELECT * FROM NO_SUCH
SELECT 'not reached'
--> 11 | 'k'
--> error 208
SELECT COUNT(*), @@TRANCOUNT FROM T WHERE A IN (11, 12)
ROLLBACK
--> 2 | 1
-- RAISERROR below severity 20 ends nothing, under XACT_ABORT too.
RAISERROR ('First note', 16, 1)
SELECT @@ERROR
SET XACT_ABORT ON
RAISERROR ('Second note', 11, 2)
SET XACT_ABORT OFF
SELECT 'went on'
--> 50000
--> next
--> 'went on'
--> error 50000 First note
--> error 50000 Second note
RAISERROR ('Fatal', 20, 1) WITH LOG
SELECT 'not reached'
--> error 50000 Fatal
-- Under XACT_ABORT every other error ends the batch and rolls its transaction back.
SET XACT_ABORT ON
BEGIN TRAN
INSERT T VALUES (13, 'm')
INSERT T VALUES (1, 'dup')
INSERT T VALUES (14, 'n')
COMMIT
--> error 2627
SET XACT_ABORT OFF
SELECT COUNT(*), @@TRANCOUNT FROM T WHERE A IN (13, 14)
--> 0 | 0
-- TRY still hands the error to CATCH, and the client is not told of it.
BEGIN TRY
    INSERT T VALUES (1, 'dup')
    SELECT 'not reached'
END TRY
BEGIN CATCH
    SELECT ERROR_NUMBER()
END CATCH
--> 2627
-- A procedure goes on past its failed statement; one that cannot be compiled ends, and its caller goes on.
CREATE PROCEDURE TWO_ROWS AS
BEGIN
    INSERT T VALUES (20, 't')
    INSERT T VALUES (1, 'dup')
    INSERT T VALUES (21, 'u')
END
GO
CREATE PROCEDURE MISSING AS
BEGIN
    INSERT T VALUES (22, 'v')
    SELECT * FROM NO_SUCH
    INSERT T VALUES (23, 'w')
END
GO
EXEC TWO_ROWS
EXEC MISSING
SELECT A FROM T WHERE A >= 20 ORDER BY A
--> 20
--> 21
--> 22
--> error 2627
--> error 208
-- An error in a trigger ends the batch and rolls its transaction back; a ROLLBACK in a trigger ends the batch.
CREATE TABLE L (A INT)
CREATE TABLE M (A INT)
GO
CREATE TRIGGER L_COPY ON L AFTER INSERT AS INSERT T SELECT A, 'L' FROM inserted
GO
CREATE TRIGGER M_LIMIT ON M AFTER INSERT AS
IF EXISTS (SELECT * FROM inserted WHERE A > 100) BEGIN
    RAISERROR ('Too big', 16, 1)
    ROLLBACK
END
GO
BEGIN TRAN
INSERT L VALUES (30)
INSERT L VALUES (1)
INSERT L VALUES (31)
--> error 2627
SELECT COUNT(*), @@TRANCOUNT FROM L
--> 0 | 0
INSERT M VALUES (1)
INSERT M VALUES (101)
INSERT M VALUES (2)
--> error 50000 Too big
--> error 3609
SELECT A FROM M
--> 1
