-- Its readers name the branch themselves, and may name another than their own.
CREATE VIEW KULLANP AS SELECT * FROM TBLKULLANP
GO
