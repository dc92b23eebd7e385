CREATE TABLE C (ID INT, NAME NVARCHAR(20), GRP INT)
INSERT C VALUES (1, 'Ada', 1), (2, 'B&B <ltd>', 1), (3, NULL, 2), (4, 'Cem', 2)
GO
-- Values joined in the subquery's order: as XML, or as the text again by value().
SELECT STUFF((SELECT ', ' + NAME FROM C WHERE NAME IS NOT NULL ORDER BY ID FOR XML PATH('')), 1, 2, '')
--> 'Ada, B&amp;B &lt;ltd&gt;, Cem'
SELECT STUFF((SELECT ', ' + NAME FROM C WHERE NAME IS NOT NULL ORDER BY ID FOR XML PATH(''), TYPE).value('.', 'NVARCHAR(MAX)'), 1, 2, ''),
    (SELECT NAME + ';' FROM C ORDER BY ID DESC FOR XML PATH(''), TYPE).value('(./text())[1]', 'varchar(100)')
--> 'Ada, B&B <ltd>, Cem' | 'Cem;B&B <ltd>;Ada;'
-- For each group, with NULLs left out; no rows give NULL.
SELECT GRP, STUFF((SELECT ',' + NAME FROM C AS I WHERE I.GRP = O.GRP ORDER BY ID DESC FOR XML PATH('')), 1, 1, '')
FROM C AS O GROUP BY GRP ORDER BY GRP
--> 1 | 'B&amp;B &lt;ltd&gt;,Ada'
--> 2 | 'Cem'
SELECT (SELECT NAME FROM C WHERE ID > 9 FOR XML PATH('')), LEN((SELECT '' FROM C FOR XML PATH('')))
--> NULL | 0
-- Columns become elements, @ names attributes; a NULL leaves its element out.
SELECT ID, NAME FROM C WHERE ID < 4 ORDER BY ID FOR XML PATH('c'), ROOT('list')
--> '<list><c><ID>1</ID><NAME>Ada</NAME></c><c><ID>2</ID><NAME>B&amp;B &lt;ltd&gt;</NAME></c><c><ID>3</ID></c></list>'
SELECT ID AS [@id], NAME AS [text()] FROM C WHERE ID IN (1, 4) ORDER BY ID FOR XML PATH('item')
--> '<item id="1">Ada</item><item id="4">Cem</item>'
SELECT ID FROM C WHERE ID = 1 FOR XML PATH
--> '<row><ID>1</ID></row>'
SELECT ID AS [@it's], ID AS [it's] FROM C WHERE ID = 1 FOR XML PATH('o''k'), ROOT('a''')
--> '<a''><o''k it''s="1"><it''s>1</it''s></o''k></a''>'
SELECT ID AS [@id] FROM C FOR XML PATH('')
--> error 6864
SELECT ID FROM C FOR XML RAW
--> error 40517
