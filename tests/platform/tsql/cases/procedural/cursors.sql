CREATE TABLE ITEMS (CODE VARCHAR(5), QTY INT, PRICE DECIMAL(9,2))
INSERT ITEMS VALUES ('a', 2, 1.5), ('b', 1, 10), ('c', 4, 0.25)
GO
-- The loop of stored scripts: each row into variables, until @@FETCH_STATUS is no longer 0.
DECLARE @code VARCHAR(5), @qty INT, @price DECIMAL(9,2), @total DECIMAL(9,2) = 0, @codes VARCHAR(20) = '',
    @rounds INT = 0
DECLARE items CURSOR LOCAL FAST_FORWARD FOR SELECT CODE, QTY, PRICE FROM ITEMS ORDER BY CODE DESC
OPEN items
FETCH NEXT FROM items INTO @code, @qty, @price
WHILE @@FETCH_STATUS = 0
BEGIN
    SET @total += @qty * @price
    SET @codes += @code
    SET @rounds += 1
    FETCH NEXT FROM items INTO @code, @qty, @price
END
CLOSE items
DEALLOCATE items
SELECT @total, @codes, @rounds, @@FETCH_STATUS
--> 14.0 | 'cba' | 3 | -1
-- The variables keep their values of DECLARE; the rows are those of OPEN. FETCH alone gives a row as a result.
DECLARE @least INT = 2
DECLARE big CURSOR FOR SELECT CODE FROM ITEMS WHERE QTY >= @least ORDER BY CODE
SET @least = 100
INSERT ITEMS VALUES ('d', 7, 1)
OPEN big
FETCH big
FETCH NEXT FROM big
FETCH NEXT FROM big
FETCH NEXT FROM big
SELECT @@FETCH_STATUS
CLOSE big
DEALLOCATE big
DELETE ITEMS WHERE CODE = 'd'
--> 'a'
--> next
--> 'c'
--> next
--> 'd'
--> next
--> no rows
--> next
--> -1
-- A cursor is GLOBAL unless it is declared LOCAL, which ends with its batch or procedure.
DECLARE shared CURSOR FOR SELECT CODE FROM ITEMS ORDER BY CODE
OPEN shared
DECLARE mine CURSOR LOCAL FOR SELECT 1
GO
FETCH NEXT FROM shared
--> 'a'
FETCH NEXT FROM GLOBAL shared
--> 'b'
DECLARE shared CURSOR FOR SELECT 1
--> error 16915 'shared' already exists
CLOSE shared
DEALLOCATE shared
FETCH NEXT FROM shared
--> error 16916 'shared' does not exist
OPEN mine
--> error 16916
CREATE PROCEDURE REPRICE @rise DECIMAL(9,2) AS
BEGIN
    DECLARE @code VARCHAR(5)
    DECLARE cheap CURSOR LOCAL STATIC READ_ONLY FOR SELECT CODE FROM ITEMS WHERE PRICE < 5 FOR READ ONLY
    OPEN cheap
    FETCH NEXT FROM cheap INTO @code
    WHILE @@FETCH_STATUS = 0 BEGIN
        UPDATE ITEMS SET PRICE = PRICE + @rise WHERE CODE = @code
        FETCH NEXT FROM cheap INTO @code
    END
END
GO
EXEC REPRICE 1
EXEC REPRICE 2
SELECT CODE, PRICE FROM ITEMS ORDER BY CODE
--> 'a' | 4.5
--> 'b' | 10.0
--> 'c' | 3.25
DECLARE wide CURSOR LOCAL FOR SELECT CODE, QTY FROM ITEMS FOR UPDATE OF QTY
DECLARE @x VARCHAR(5)
OPEN wide
FETCH NEXT FROM wide INTO @x
--> error 16924
DECLARE shut CURSOR LOCAL FOR SELECT CODE FROM ITEMS
FETCH NEXT FROM shut
--> error 16917
DECLARE twice CURSOR LOCAL FOR SELECT CODE FROM ITEMS
OPEN twice
OPEN twice
--> error 16905
DECLARE assigning CURSOR LOCAL FOR SELECT @x = CODE FROM ITEMS
--> error 154
DECLARE @c CURSOR
--> error 40517 A cursor variable
-- A SCROLL cursor moves any way. Past either end @@FETCH_STATUS is -1, the variables keep their values, and the
-- cursor waits there.
DECLARE @code VARCHAR(5), @seen VARCHAR(40) = '', @n INT = -2
DECLARE s CURSOR LOCAL SCROLL FOR SELECT CODE FROM ITEMS ORDER BY CODE
OPEN s
FETCH LAST FROM s INTO @code SET @seen += IIF(@@FETCH_STATUS = 0, @code, '-')
FETCH PRIOR FROM s INTO @code SET @seen += IIF(@@FETCH_STATUS = 0, @code, '-')
FETCH ABSOLUTE 1 FROM s INTO @code SET @seen += IIF(@@FETCH_STATUS = 0, @code, '-')
FETCH PRIOR FROM s INTO @code SET @seen += IIF(@@FETCH_STATUS = 0, @code, '-')
FETCH PRIOR FROM s INTO @code SET @seen += IIF(@@FETCH_STATUS = 0, @code, '-')
FETCH NEXT FROM s INTO @code SET @seen += IIF(@@FETCH_STATUS = 0, @code, '-')
FETCH RELATIVE 2 FROM s INTO @code SET @seen += IIF(@@FETCH_STATUS = 0, @code, '-')
FETCH ABSOLUTE -1 FROM s INTO @code SET @seen += IIF(@@FETCH_STATUS = 0, @code, '-')
FETCH NEXT FROM s INTO @code SET @seen += IIF(@@FETCH_STATUS = 0, @code, '-')
FETCH FIRST FROM s INTO @code SET @seen += IIF(@@FETCH_STATUS = 0, @code, '-')
FETCH RELATIVE 0 FROM s INTO @code SET @seen += IIF(@@FETCH_STATUS = 0, @code, '-')
FETCH ABSOLUTE 5 FROM s INTO @code SET @seen += IIF(@@FETCH_STATUS = 0, @code, '-')
FETCH ABSOLUTE 0 FROM s INTO @code SET @seen += IIF(@@FETCH_STATUS = 0, @code, '-')
FETCH ABSOLUTE @n FROM s INTO @code SET @seen += IIF(@@FETCH_STATUS = 0, @code, '-')
SELECT @seen, @code
--> 'cba--acc-aa--b' | 'b'
DECLARE e CURSOR LOCAL STATIC FOR SELECT CODE FROM ITEMS WHERE 1 = 0
OPEN e
FETCH FIRST FROM e SELECT @@FETCH_STATUS
FETCH LAST FROM e SELECT @@FETCH_STATUS
--> no rows
--> next
--> -1
--> next
--> no rows
--> next
--> -1
DECLARE k INSENSITIVE SCROLL CURSOR FOR SELECT CODE FROM ITEMS ORDER BY CODE
OPEN k FETCH LAST FROM k CLOSE k DEALLOCATE k
--> 'c'
DECLARE f CURSOR LOCAL FOR SELECT CODE FROM ITEMS OPEN f FETCH PRIOR FROM f
--> error 16911 The fetch type PRIOR cannot be used with forward only cursors
DECLARE f CURSOR LOCAL FORWARD_ONLY STATIC FOR SELECT CODE FROM ITEMS OPEN f FETCH FIRST FROM f
--> error 16911
DECLARE f INSENSITIVE CURSOR FOR SELECT CODE FROM ITEMS OPEN f FETCH LAST FROM f
--> error 16911
