CREATE TABLE S (REGION VARCHAR(10), YR INT, AMOUNT DECIMAL(9,2))
INSERT S VALUES ('East', 2023, 10), ('East', 2023, 5.5), ('East', 2024, 7), ('West', 2024, 3), ('West', 2025, NULL),
    (NULL, 2023, 1)
CREATE TABLE Q (ID INT, Q1 INT, Q2 INT, Q3 INT)
INSERT Q VALUES (1, 10, NULL, 30), (2, NULL, NULL, NULL), (3, 5, 6, 7)
GO
-- A row for each region, NULL among them; a year without rows, or with NULLs alone, sums to NULL.
SELECT REGION, [2023], [2024], [2025] FROM S PIVOT (SUM(AMOUNT) FOR YR IN ([2023], [2024], [2025])) AS P
ORDER BY REGION
--> NULL | 1.0 | NULL | NULL
--> 'East' | 15.5 | 7.0 | NULL
--> 'West' | NULL | 3.0 | NULL
SELECT * FROM S PIVOT (COUNT(AMOUNT) FOR YR IN ([2023], [2025])) P ORDER BY 1
--> NULL | 1 | 0
--> 'East' | 2 | 0
--> 'West' | 0 | 0
-- The columns keep the order of the list; without other columns, all rows are one group, even none.
SELECT * FROM (SELECT REGION, YR, AMOUNT FROM S WHERE REGION IS NOT NULL) AS D
    PIVOT (MAX(AMOUNT) FOR YR IN ([2024], [2023])) AS P ORDER BY REGION DESC
--> columns REGION text(10), 2024 decimal(9,2), 2023 decimal(9,2)
--> 'West' | 3.0 | NULL
--> 'East' | 7.0 | 10.0
SELECT * FROM (SELECT YR, AMOUNT FROM S) D PIVOT (SUM(AMOUNT) FOR YR IN ([2023], [2024])) P
--> 16.5 | 10.0
SELECT * FROM (SELECT YR, AMOUNT FROM S WHERE YR = 0) D PIVOT (SUM(AMOUNT) FOR YR IN ([2023])) P
--> NULL
SELECT * FROM (SELECT REGION, YR, AMOUNT FROM S WHERE YR = 0) D PIVOT (SUM(AMOUNT) FOR YR IN ([2023])) P
--> no rows
-- A name is compared as a text is, and the pivoted table joins and filters as any other.
SELECT * FROM (SELECT REGION, AMOUNT FROM S) D PIVOT (SUM(AMOUNT) FOR REGION IN ([east], [North])) P
--> 22.5 | NULL
SELECT P.REGION, P.[2024] + Q.Q1 FROM S PIVOT (SUM(AMOUNT) FOR YR IN ([2024])) P JOIN Q ON Q.ID = 3
WHERE P.[2024] > 5
--> 'East' | 12.0
-- What the PIVOT aggregates and spreads is gone from its columns.
SELECT AMOUNT FROM S PIVOT (SUM(AMOUNT) FOR YR IN ([2023])) AS P
--> error 207
SELECT * FROM S PIVOT (SUM(AMOUNT) FOR YR IN ([2023], [2023])) AS P
--> error 8156
SELECT * FROM S PIVOT (SUM(AMOUNT) FOR YR IN ([Region])) AS P
--> error 265
SELECT * FROM S PIVOT (SUM(AMOUNT) FOR YR IN ([2023]))
--> error 102
SELECT * FROM S PIVOT (SUM(AMOUNT) + 1 FOR YR IN ([2023])) AS P
--> error 102
SELECT * FROM S PIVOT (LEN(AMOUNT) FOR YR IN ([2023])) AS P
--> error 195
-- UNPIVOT drops the NULLs, and names each value by its column.
SELECT ID, QUARTER, AMOUNT FROM Q UNPIVOT (AMOUNT FOR QUARTER IN (Q1, Q2, Q3)) AS U ORDER BY ID, QUARTER
--> columns ID integer, QUARTER text(128), AMOUNT integer
--> 1 | 'Q1' | 10
--> 1 | 'Q3' | 30
--> 3 | 'Q1' | 5
--> 3 | 'Q2' | 6
--> 3 | 'Q3' | 7
SELECT QUARTER, SUM(AMOUNT) FROM (SELECT * FROM Q WHERE ID > 1) AS D UNPIVOT (AMOUNT FOR QUARTER IN (Q3, Q1)) U
GROUP BY QUARTER ORDER BY QUARTER
--> 'Q1' | 5
--> 'Q3' | 7
-- A PIVOT undone by an UNPIVOT.
SELECT REGION, Y, A FROM (SELECT REGION, YR, AMOUNT FROM S WHERE REGION IS NOT NULL) D
    PIVOT (SUM(AMOUNT) FOR YR IN ([2023], [2024])) P UNPIVOT (A FOR Y IN ([2023], [2024])) U ORDER BY REGION, Y
--> 'East' | '2023' | 15.5
--> 'East' | '2024' | 7.0
--> 'West' | '2024' | 3.0
SELECT * FROM Q UNPIVOT (AMOUNT FOR ID IN (Q1, Q2)) AS U
--> error 8156
SELECT * FROM S UNPIVOT (V FOR N IN (YR, AMOUNT)) AS U
--> error 8167
SELECT * FROM Q UNPIVOT (V FOR N IN (Q1, Q9)) AS U
--> error 207
GO
-- The list of a PIVOT, made from the data.
DECLARE @columns NVARCHAR(MAX) = (SELECT STRING_AGG(QUOTENAME(YR), ', ') WITHIN GROUP (ORDER BY YR)
    FROM (SELECT DISTINCT YR FROM S) AS Y)
DECLARE @sql NVARCHAR(MAX) = N'SELECT * FROM (SELECT YR, AMOUNT FROM S) AS D PIVOT (SUM(AMOUNT) FOR YR IN ('
    + @columns + N')) AS P'
EXEC sp_executesql @sql
EXEC (@sql)
--> 16.5 | 10.0 | NULL
--> next
--> 16.5 | 10.0 | NULL
