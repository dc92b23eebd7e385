-- Distribution: whether the company plans its visits by route.
CREATE TABLE DAGPARAM (
    ROTAUYGULAMASIVAR CHAR(1) DEFAULT '0' -- '1': the visit frequencies are kept by route.
)
GO
-- The routes and the representative who drives each.
CREATE TABLE DAGROTASABIT (
    ROTAKODU     VARCHAR(8) NOT NULL PRIMARY KEY,
    PLASIYERKODU VARCHAR(8)
)
GO
-- The vehicle of a representative.
CREATE TABLE DAGVASITABILGI (
    PLASIYERKOD VARCHAR(8) NOT NULL,
    PLAKANO     VARCHAR(15)
)
GO
-- When a customer is visited: HAFTAw is '1' for week w of the month, GUNk for weekday k (1 Monday to 7 Sunday), and
-- ZIYARETSIRAk and DAGITIMSIRAk give the visit and the delivery order on that weekday. By representative, or by route.
DECLARE @days VARCHAR(MAX)
SET @days = '
    CARIKOD      VARCHAR(35) NOT NULL,
    HAFTA1       CHAR(1) DEFAULT ''0'',
    HAFTA2       CHAR(1) DEFAULT ''0'',
    HAFTA3       CHAR(1) DEFAULT ''0'',
    HAFTA4       CHAR(1) DEFAULT ''0'',
    GUN1         CHAR(1) DEFAULT ''0'',
    GUN2         CHAR(1) DEFAULT ''0'',
    GUN3         CHAR(1) DEFAULT ''0'',
    GUN4         CHAR(1) DEFAULT ''0'',
    GUN5         CHAR(1) DEFAULT ''0'',
    GUN6         CHAR(1) DEFAULT ''0'',
    GUN7         CHAR(1) DEFAULT ''0'',
    ZIYARETSIRA1 INT DEFAULT 0,
    ZIYARETSIRA2 INT DEFAULT 0,
    ZIYARETSIRA3 INT DEFAULT 0,
    ZIYARETSIRA4 INT DEFAULT 0,
    ZIYARETSIRA5 INT DEFAULT 0,
    ZIYARETSIRA6 INT DEFAULT 0,
    ZIYARETSIRA7 INT DEFAULT 0,
    DAGITIMSIRA1 INT DEFAULT 0,
    DAGITIMSIRA2 INT DEFAULT 0,
    DAGITIMSIRA3 INT DEFAULT 0,
    DAGITIMSIRA4 INT DEFAULT 0,
    DAGITIMSIRA5 INT DEFAULT 0,
    DAGITIMSIRA6 INT DEFAULT 0,
    DAGITIMSIRA7 INT DEFAULT 0'
EXEC ('CREATE TABLE DAGZIYARETFREKANS (PLASIYERKOD VARCHAR(8) NOT NULL,' + @days + ')')
EXEC ('CREATE TABLE DAGROTAZIYARETFREKANS (ROTAKODU VARCHAR(8) NOT NULL,' + @days + ')')
GO
-- The visit plan: a representative's visit to a customer on a day. C_YEDEK1 is 'I' for a scheduled visit and 'D' for
-- a customer outside the schedule.
CREATE TABLE DAGPLASZIYARET (
    ISLETME_KODU    SMALLINT,
    ZAMAN           DATETIME NOT NULL,
    PLASIYERKOD     VARCHAR(8),
    CARIKOD         VARCHAR(35),
    BARKODOKUTTUMU  CHAR(1),
    NEDENKOD        INT,
    MNOT            VARCHAR(100),
    ZIYARETEDILDIMI CHAR(1),
    C_YEDEK1        VARCHAR(10),
    ZIYARETSIRA     VARCHAR(10),
    DAGITIMSIRA     VARCHAR(10),
    VASITANO        VARCHAR(15),
    ROTAKODU        VARCHAR(8)
)
GO
CREATE INDEX DAGPLASZIYARET_ZAMAN ON DAGPLASZIYARET (ZAMAN, PLASIYERKOD, CARIKOD)
GO
