-- Columns that take the same value, such as a card's cost read for three prices, each take it as the row stood.
CREATE TABLE K (KOD VARCHAR(5) PRIMARY KEY, M FLOAT, MD FLOAT)
CREATE TABLE H (ID INT PRIMARY KEY, KOD VARCHAR(5), A FLOAT, B FLOAT, C DECIMAL(9, 2), D FLOAT,
                G1 UNIQUEIDENTIFIER, G2 UNIQUEIDENTIFIER)
GO
CREATE FUNCTION MALIYET (@k VARCHAR(5)) RETURNS DECIMAL(28, 8) AS
BEGIN
    DECLARE @m DECIMAL(28, 8)
    SET @m = (SELECT M FROM K WHERE KOD = @k)
    RETURN @m
END
GO
CREATE FUNCTION DOVIZ (@k VARCHAR(5)) RETURNS DECIMAL(28, 8) AS
BEGIN
    RETURN (SELECT MD FROM K WHERE KOD = @k)
END
GO
INSERT K VALUES ('a', 1.125, 3), ('b', 2.5, NULL)
INSERT H (ID, KOD, A, B) VALUES (1, 'a', 10, 20), (2, 'b', 10, 20), (3, 'x', 10, 20)
UPDATE H SET A = dbo.MALIYET(KOD), B = dbo.MALIYET(KOD), C = dbo.MALIYET(KOD)
--> affected 3
SELECT ID, A, B, C FROM H ORDER BY ID
--> 1 | 1.125 | 1.125 | 1.13
--> 2 | 2.5 | 2.5 | 2.5
--> 3 | NULL | NULL | NULL
-- Each reads the row as it was before the statement changed it.
UPDATE H SET A = B + dbo.MALIYET(KOD), B = 7, D = B + dbo.MALIYET(KOD)
SELECT ID, A, B, D FROM H ORDER BY ID
--> 1 | 2.25 | 7.0 | 2.25
--> 2 | 5.0 | 7.0 | 5.0
--> 3 | NULL | 7.0 | NULL
-- Two costs of one card, each by a function of its own, take theirs from the card, or none without it.
UPDATE H SET A = dbo.DOVIZ(KOD), B = dbo.MALIYET(KOD), D = dbo.DOVIZ(KOD)
SELECT ID, A, B, D FROM H ORDER BY ID
--> 1 | 3.0 | 1.125 | 3.0
--> 2 | NULL | 2.5 | NULL
--> 3 | NULL | NULL | NULL
-- A new identifier is drawn for each column.
UPDATE H SET G1 = (SELECT NEWID()), G2 = (SELECT NEWID())
SELECT COUNT(*) FROM H WHERE G1 = G2 OR G1 IS NULL
--> 0
