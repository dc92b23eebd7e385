CREATE TABLE G (REGION VARCHAR(5), CITY VARCHAR(5), QTY INT)
INSERT G VALUES ('East', 'Ank', 1), ('East', 'Ank', 2), ('East', 'Bur', 4), ('West', 'Izm', 8), ('West', NULL, 16)
GO
-- Subtotals and the total; GROUPING tells a rolled-up city from a NULL one.
SELECT REGION, CITY, SUM(QTY), GROUPING(CITY), GROUPING_ID(REGION, CITY) FROM G GROUP BY ROLLUP (REGION, CITY)
ORDER BY GROUPING(REGION), REGION, GROUPING(CITY), CITY
--> 'East' | 'Ank' | 3 | 0 | 0
--> 'East' | 'Bur' | 4 | 0 | 0
--> 'East' | NULL | 7 | 1 | 1
--> 'West' | NULL | 16 | 0 | 0
--> 'West' | 'Izm' | 8 | 0 | 0
--> 'West' | NULL | 24 | 1 | 1
--> NULL | NULL | 31 | 1 | 3
SELECT REGION, CITY, COUNT(*) FROM G WHERE CITY IS NOT NULL GROUP BY REGION, CITY WITH CUBE
ORDER BY GROUPING_ID(REGION, CITY), REGION, CITY
--> 'East' | 'Ank' | 2
--> 'East' | 'Bur' | 1
--> 'West' | 'Izm' | 1
--> 'East' | NULL | 3
--> 'West' | NULL | 1
--> NULL | 'Ank' | 2
--> NULL | 'Bur' | 1
--> NULL | 'Izm' | 1
--> NULL | NULL | 4
SELECT REGION, SUM(QTY) FROM G GROUP BY REGION WITH ROLLUP ORDER BY 2
--> 'East' | 7
--> 'West' | 24
--> NULL | 31
-- HAVING sees each set's groups, and the output a key that is rolled up as NULL.
SELECT REGION, CITY, SUM(QTY) FROM G GROUP BY GROUPING SETS ((REGION), (CITY), ()) HAVING SUM(QTY) > 3 ORDER BY 3
--> NULL | 'Bur' | 4
--> 'East' | NULL | 7
--> NULL | 'Izm' | 8
--> NULL | NULL | 16
--> 'West' | NULL | 24
--> NULL | NULL | 31
SELECT REGION, COUNT(CITY), SUM(QTY) FROM G GROUP BY REGION, ROLLUP (CITY) HAVING GROUPING(CITY) = 1 ORDER BY REGION
--> 'East' | 3 | 7
--> 'West' | 1 | 24
SELECT UPPER(REGION) + '!', MAX(QTY) FROM G GROUP BY GROUPING SETS (REGION, ()) ORDER BY 2, 1
--> 'EAST!' | 4
--> NULL | 16
--> 'WEST!' | 16
-- The total of no rows is a row, and a set without aggregates is one group as well.
SELECT REGION, SUM(QTY), COUNT(*) FROM G WHERE QTY > 100 GROUP BY ROLLUP (REGION)
--> NULL | NULL | 0
SELECT REGION FROM G GROUP BY ROLLUP (REGION) ORDER BY REGION
--> NULL
--> 'East'
--> 'West'
SELECT COUNT(*) FROM G GROUP BY ()
--> 5
SELECT COUNT(*) FROM (SELECT REGION, SUM(QTY) AS S FROM G GROUP BY CUBE (REGION)) AS D
--> 3
SELECT TOP (2) REGION, CITY, SUM(QTY) FROM G GROUP BY ROLLUP (REGION, CITY) ORDER BY 3 DESC
--> NULL | NULL | 31
--> 'West' | NULL | 24
-- A column of CUBE and ROLLUP may be named so.
SELECT CUBE FROM (SELECT 1 AS CUBE) AS T GROUP BY CUBE
--> 1
SELECT QTY FROM G GROUP BY ROLLUP (REGION)
--> error 8120
SELECT REGION FROM G GROUP BY ALL REGION
--> error 40517
