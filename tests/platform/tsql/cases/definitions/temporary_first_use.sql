-- A connection keeps the catalogue of its temporary tables from the first statement that needs it. The transaction
-- that made it, rolled back, takes it back, and the next temporary table has it made again.
BEGIN TRAN
CREATE TABLE #FIRST (A INT)
INSERT #FIRST VALUES (1)
ROLLBACK
GO
SELECT OBJECT_ID('tempdb..#FIRST')
--> NULL
CREATE TABLE #SECOND (A INT)
INSERT #SECOND VALUES (2)
SELECT A FROM #SECOND
--> 2
