-- A money literal has its currency's sign in front.
SELECT $123.45 A, -$5, $.5 + 1, £12, €3.5, $2 * $3, CAST($123.45 AS VARCHAR)
--> columns A decimal(19,4), ? decimal(19,4), ? decimal(19,4), ? decimal(19,4), ? decimal(19,4), ? decimal(19,4), ? text(30)
--> 123.45 | -5.0 | 1.5 | 12.0 | 3.5 | 6.0 | '123.45'
DECLARE @a$b INT = 4 SELECT @a$b + 1
--> 5
-- A text that becomes money may show the sign, and commas between thousands; other numbers take neither.
SELECT CAST('$1,234.56' AS MONEY), CAST('-$5' AS MONEY), CAST('$-5' AS MONEY), CAST('£1,000' AS SMALLMONEY), CAST(' 7 ' AS MONEY)
--> 1234.56 | -5.0 | -5.0 | 1000.0 | 7.0
SELECT CAST('$5' AS DECIMAL(9,2))
--> error 8114
SELECT CAST('1,5' AS FLOAT)
--> error 8114
CREATE TABLE T (M MONEY)
INSERT T VALUES ($10), ('$2,000.25')
SELECT SUM(M) FROM T WHERE M > $5
--> 2010.25
-- ISNUMERIC asks whether the text is any number, money included, so a sign, a point or a comma alone counts.
SELECT ISNUMERIC('$1,234.50'), ISNUMERIC('1,2'), ISNUMERIC('€5'), ISNUMERIC('$'), ISNUMERIC('-'), ISNUMERIC('.'),
    ISNUMERIC(' 12 '), ISNUMERIC(''), ISNUMERIC(' '), ISNUMERIC('12a'), ISNUMERIC('1.2.3')
--> 1 | 1 | 1 | 1 | 1 | 1 | 1 | 0 | 0 | 0 | 0
SELECT CAST('$' AS MONEY), CAST('-' AS MONEY), CAST('.' AS SMALLMONEY), CAST(',' AS MONEY)
--> 0.0 | 0.0 | 0.0 | 0.0
SELECT CAST('-' AS FLOAT)
--> error 8114
