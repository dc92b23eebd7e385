CREATE TABLE T (ID INT IDENTITY, K VARCHAR(5), Q FLOAT, D DATETIME, M DECIMAL(18,2), B BIT, X TEXT)
CREATE TABLE S (K VARCHAR(5), Q FLOAT)
INSERT T (K,Q,D,M,B,X) VALUES ('a',1,'01/02/2024',1.005,1,'m'),('A ',2,NULL,2,0,NULL),('b',3,'01/03/2024',NULL,NULL,'')
GO
CREATE TRIGGER TR ON T FOR INSERT, UPDATE, DELETE AS
INSERT S SELECT ISNULL(I.K, D.K), ISNULL(I.Q,0) - ISNULL(D.Q,0) FROM inserted I FULL JOIN deleted D ON D.ID = I.ID
INSERT S SELECT 'lj', COUNT(D.ID) FROM inserted I LEFT JOIN deleted D ON D.K = I.K AND D.D = I.D
INSERT S SELECT 'or', COUNT(*) FROM inserted WHERE K = 'a' OR K = 'b' OR ID IN (1,2)
INSERT S SELECT 'in', COUNT(*) FROM inserted WHERE K IN ('A','b')
INSERT S SELECT 'ex', COUNT(*) FROM (SELECT K FROM inserted EXCEPT SELECT K FROM deleted) E
GO
-- Joins with the rows of a trigger search them by the collation, and NULL finds nothing.
UPDATE T SET Q = Q * 2 SELECT * FROM S ORDER BY K, Q DELETE S
--> 'a' | 1.0
--> 'A ' | 2.0
--> 'b' | 3.0
--> 'ex' | 0.0
--> 'in' | 3.0
--> 'lj' | 2.0
--> 'or' | 3.0
DELETE T WHERE ID = 3 SELECT * FROM S WHERE Q <> 0
--> 'b' | -6.0
-- A column of another collation is searched by its own: in Latin, I is the capital of i.
CREATE TABLE L (ID INT IDENTITY, K VARCHAR(5) COLLATE Latin1_General_CI_AS)
CREATE TABLE LS (N INT)
INSERT L (K) VALUES ('i'), ('I'), ('x')
GO
CREATE TRIGGER TL ON L FOR UPDATE AS INSERT LS SELECT COUNT(*) FROM inserted I JOIN deleted D ON D.K = I.K
GO
UPDATE L SET K = UPPER(K) SELECT N FROM LS
--> 5
-- A statement that changes more rows than the trigger's rows keep in memory gives the same rows, searched alike.
CREATE TABLE W (ID INT IDENTITY, K VARCHAR(5), Q FLOAT, D DATETIME, M DECIMAL(18,2))
CREATE TABLE WS (K VARCHAR(5), N INT, Q FLOAT, M DECIMAL(18,2))
CREATE TABLE DIGITS (D INT)
INSERT DIGITS VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9)
GO
CREATE TRIGGER TW ON W FOR INSERT, UPDATE, DELETE AS
INSERT WS SELECT 'all', COUNT(*), SUM(ISNULL(I.Q, 0) - ISNULL(D.Q, 0)), SUM(I.M)
FROM inserted I FULL JOIN deleted D ON D.ID = I.ID
INSERT WS SELECT 'key', COUNT(*), SUM(D.Q), NULL FROM inserted I JOIN deleted D ON D.K = I.K AND D.ID = I.ID
INSERT WS SELECT 'lj', COUNT(D.ID), NULL, NULL FROM inserted I LEFT JOIN deleted D ON D.K = I.K AND D.D = I.D
INSERT WS SELECT 'day', COUNT(*), NULL, NULL FROM inserted WHERE D IS NULL
GO
INSERT W (K, Q, D, M)
SELECT CASE WHEN N % 2 = 0 THEN 'k' ELSE 'K' END + CAST(N AS VARCHAR(4)), N % 10,
       CASE WHEN N % 4 <> 0 THEN '20240101' END, 1.25
FROM (SELECT A.D + 10 * B.D + 100 * C.D + 1000 * E.D AS N FROM DIGITS A, DIGITS B, DIGITS C, DIGITS E) NUMBERS
WHERE N < 6000
SELECT * FROM WS ORDER BY K DELETE WS
--> 'all' | 6000 | 27000.0 | 7500.0
--> 'day' | 1500 | NULL | NULL
--> 'key' | 0 | NULL | NULL
--> 'lj' | 0 | NULL | NULL
UPDATE W SET Q = Q + 1, K = UPPER(K) SELECT * FROM WS ORDER BY K DELETE WS
--> 'all' | 6000 | 6000.0 | 7500.0
--> 'day' | 1500 | NULL | NULL
--> 'key' | 6000 | 27000.0 | NULL
--> 'lj' | 4500 | NULL | NULL
DELETE W SELECT * FROM WS ORDER BY K
--> 'all' | 6000 | -33000.0 | NULL
--> 'day' | 0 | NULL | NULL
--> 'key' | 0 | NULL | NULL
--> 'lj' | 0 | NULL | NULL
