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
