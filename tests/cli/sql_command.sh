#!/bin/sh
# sql_command.sh TALVOREN: one story through `talvoren sql`, compared with all that it must print.
TALVOREN_HOME=$(mktemp -d)
export TALVOREN_HOME
trap 'rm -rf "$TALVOREN_HOME"' EXIT
cd "$TALVOREN_HOME" || exit
talvoren=$1

sql() {
    "$talvoren" sql "$@" 2>&1
    echo "exit $?"
}

cat > script.sql <<'END'
CREATE TABLE T (AD VARCHAR(20), TUTAR FLOAT, TARIH DATETIME)
GO
INSERT T VALUES ('Çağrı', 1234.5, '01/31/2024'), ('a,"b"', 2, NULL), ('', NULL, '20240201 10:30')
SELECT * FROM T ORDER BY TUTAR DESC
go
-- The failing statement is on line 8; what came before it is shown.
SELECT 1
DELETE MISSING
GO
DELETE T
END

{
    echo 'SELECT 1' | sql --database SHOP | tail -n 1
    echo 'CREATE DATABASE SHOP' | sql
    sql --database shop script.sql
    echo 'BEGIN TRAN DELETE T' | sql --database SHOP
    echo 'SELECT * FROM T ORDER BY TUTAR DESC SELECT COUNT(*) N FROM T' | sql --database SHOP --csv
    sql --database SHOP -c "SELECT CAST(1.5 AS DECIMAL(9,2)) D, CAST(120000000000000000 AS NUMERIC(18,0)) N, \$2 M,
        CAST('12345678901234567890.1234567890' AS DECIMAL(38,10)) X"
    sql --database SHOP -c "$(printf 'CREATE TABLE K (N INT PRIMARY KEY)\nINSERT K VALUES (1)\nINSERT K VALUES (1)\nSELECT COUNT(*) N FROM K')"
    printf 'SELECT 1 A\nGO\nSELECT * FROM NOPE\nGO\nDELETE GONE\nGO\nSELECT 2 B\n' > three.sql
    sql --database SHOP --continue three.sql
    ls data/*.db
} > printed

diff -u - printed <<'END' || exit 1
exit 1
exit 0
AD      TUTAR  TARIH
-----  ------  -------------------
Çağrı  1234.5  2024-01-31
a,"b"       2  NULL
         NULL  2024-02-01 10:30:00


-
1
script.sql:8: error 208: Invalid object name 'MISSING'.
exit 1
talvoren: The script left a transaction open; it is rolled back.
exit 1
AD,TUTAR,TARIH
Çağrı,1234.5,2024-01-31
"a,""b""",2,
"",,2024-02-01 10:30:00

N
3
exit 0
   D                   N       M                                X
----  ------------------  ------  -------------------------------
1.50  120000000000000000  2.0000  12345678901234567890.1234567890
exit 0
N
-
1
command:3: error 2627: Violation of PRIMARY KEY constraint 'PK__K__2_1'. Cannot insert duplicate key in object 'dbo.K'.
exit 1
A
-
1
three.sql:3: error 208: Invalid object name 'NOPE'.
three.sql:5: error 208: Invalid object name 'GONE'.

B
-
2
2 batches failed.
exit 1
data/SHOP.db
END

# On a terminal it asks for each line of a batch, and goes on after an error.
printf 'SELECT 1 A\nGO\nSELECT * FROM NOPE\nGO\nSELECT\n2 B\n' |
    script -qec "'$talvoren' sql --database SHOP" /dev/null | tr -d '\r' > typed
grep -q '^1> 2> A$' typed && grep -q "stdin:3: error 208" typed && grep -q '^1> 2> 3> $' typed &&
    grep -q '^2$' typed || { cat typed; exit 1; }
