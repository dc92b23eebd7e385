-- FORMAT writes numbers and dates as .NET does, in English of the United States unless a culture is named.
SELECT FORMAT(1234.5, 'N'), FORMAT(1234.5, 'N2', 'tr-TR'), FORMAT(1234.5, 'C'), FORMAT(-1234.5, 'C'),
    FORMAT(1234.5, 'C', 'tr-TR'), FORMAT(0.256, 'P'), FORMAT(0.256, 'P1', 'tr-TR'), FORMAT(1234.5, 'C', 'de-DE')
--> '1,234.50' | '1.234,50' | '$1,234.50' | '($1,234.50)' | '1.234,50 ₺' | '25.60 %' | '%25,6' | '1.234,50 €'
SELECT FORMAT(42, 'D5'), FORMAT(255, 'X'), FORMAT(-1, 'X'), FORMAT(1234.5678, 'F'), FORMAT(1234.5678, 'E'),
    FORMAT(123, 'G'), FORMAT(CAST(1.50 AS DECIMAL(9,2)), 'G'), FORMAT(1.5, 'D')
--> '00042' | 'FF' | 'FFFFFFFF' | '1234.57' | '1.234568E+003' | '123' | '1.50' | NULL
SELECT FORMAT(5551234567, '(###) ###-####'), FORMAT(1234.5, '#,##0.00'), FORMAT(0.5, '#.##'), FORMAT(0.5, '0.00%'),
    FORMAT(-3, '0;(0);zero'), FORMAT(0, '0;(0);zero'), FORMAT(7, '000'), FORMAT(7, '#'' pcs''')
--> '(555) 123-4567' | '1,234.50' | '.5' | '50.00%' | '(3)' | 'zero' | '007' | '7 pcs'
SELECT FORMAT(CAST('2024-01-31 13:05:09.250' AS DATETIME), 'yyyy-MM-dd HH:mm:ss.fff'), FORMAT(CAST('2024-01-31' AS DATE), 'd'),
    FORMAT(CAST('2024-01-31' AS DATE), 'D'), FORMAT(CAST('2024-01-31' AS DATE), 'D', 'tr-TR'),
    FORMAT(CAST('2024-01-31' AS DATE), 'dd/MM/yyyy', 'de-DE'), FORMAT(CAST('2024-01-31' AS DATE), 'd', 'en-GB')
--> '2024-01-31 13:05:09.250' | '1/31/2024' | 'Wednesday, January 31, 2024' | '31 Ocak 2024 Çarşamba' | '31.01.2024' | '31/01/2024'
SELECT FORMAT(CAST('2024-01-31 13:05' AS DATETIME), 'g'), FORMAT(CAST('2024-01-31 13:05' AS DATETIME), 'hh:mm tt'),
    FORMAT(CAST('2024-03-05' AS DATE), 'MMMM d, yyyy ddd'), FORMAT(CAST('2024-03-05' AS DATE), 'MMMM', 'tr-TR'),
    FORMAT(CAST('2024-01-31 13:05:09' AS DATETIME2), 'O'), FORMAT(CAST('2024-01-31 13:05:09' AS DATETIME), 'HH:mm:ss.FFF')
--> '1/31/2024 1:05 PM' | '01:05 PM' | 'March 5, 2024 Tue' | 'Mart' | '2024-01-31T13:05:09.0000000' | '13:05:09'
-- A time is a span of time: its literals must be quoted.
SELECT FORMAT(CAST('10:30:15' AS TIME), 'hh\:mm'), FORMAT(CAST('10:30:15' AS TIME), 'hh:mm'), FORMAT(CAST('10:30:15' AS TIME), 'c')
--> '10:30' | NULL | '10:30:15'
SELECT FORMAT(CAST('2024-01-31' AS DATE), 'N'), FORMAT(1, NULL), FORMAT(NULL, 'N')
--> NULL | NULL | NULL
-- A quote that is not closed runs to the end.
SELECT FORMAT(5551234567, '(###) ###-##"#'), FORMAT(1234.5, '#,##0.0"ero'), FORMAT(7, 0)
--> '(55512) 345-67#' | '1,234.5ero' | '7'
SELECT FORMAT('a', 'N')
--> error 8116
SELECT FORMAT(1, 'N', 'xx-XX')
--> error 9818
