-- The catalogue of temporary tables, made after a savepoint that is rolled back to, is made again within the same
-- transaction.
BEGIN TRAN
SAVE TRAN BEFORE
DECLARE @t TABLE (A INT)
CREATE TABLE #FIRST (A INT)
ROLLBACK TRAN BEFORE
CREATE TABLE #SECOND (A INT)
INSERT #SECOND VALUES (2)
COMMIT
SELECT A, OBJECT_ID('tempdb..#FIRST') FROM #SECOND
--> 2 | NULL
