SELECT 'collections and their reversals do not alternate', SC_NO, CEKSENTIP FROM TBLCEKSENDEK
GROUP BY SC_NO, CEKSENTIP
HAVING SUM(IIF(TERSISLEM = 'E', -1, 1)) NOT IN (0, 1)
GO
