-- The stock cards, as a client's condition on the items of a stock cost run names them.
CREATE VIEW STOKANA AS SELECT * FROM TBLSTSABIT
GO
