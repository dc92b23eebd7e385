-- What the SqlKisit of bulk invoicing is tested on.
CREATE VIEW FATANA AS SELECT * FROM FATUIRS
GO
