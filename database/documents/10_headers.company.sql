-- The four header tables have the same columns.
DECLARE @columns VARCHAR(MAX)
SET @columns = '
    SUBE_KODU        SMALLINT NOT NULL DEFAULT ISNULL(CAST(SESSION_CONTEXT(N''SUBE_KODU'') AS SMALLINT), 0),
    ISLETME_KODU     SMALLINT DEFAULT CAST(SESSION_CONTEXT(N''ISLETME_KODU'') AS SMALLINT),
    FTIRSIP          CHAR(1) NOT NULL, -- The code of the kind.
    FATIRS_NO        VARCHAR(15) NOT NULL,
    CARI_KODU        VARCHAR(15),
    YEDEK            CHAR(1), -- Parts kinds that share a code: X a slip, D a local transfer.
    TIPI             TINYINT DEFAULT 0, -- 1 cash, 2 on account, 3 sundry, 4 and 5 returns, 6 export.
    TARIH            DATETIME,
    SIRANO           INT DEFAULT 0,
    CARI_KOD2        VARCHAR(30),
    KS_KODU          VARCHAR(8),
    PLA_KODU         VARCHAR(8),
    PROJE_KODU       VARCHAR(15),
    ACIKLAMA         VARCHAR(20),
    KOD1             CHAR(1),
    KOD2             CHAR(1),
    SIPARIS_TEST     DATETIME, -- The delivery date, or else the integration date.

    -- Totals
    KDV_DAHILMI      CHAR(1),
    BRUTTUTAR        FLOAT DEFAULT 0,
    SAT_ISKT         FLOAT DEFAULT 0,
    MFAZ_ISKT        FLOAT DEFAULT 0,
    GEN_ISK1O        FLOAT DEFAULT 0,
    GEN_ISK2O        FLOAT DEFAULT 0,
    GEN_ISK3O        FLOAT DEFAULT 0,
    GEN_ISK1T        FLOAT DEFAULT 0,
    GEN_ISK2T        FLOAT DEFAULT 0,
    GEN_ISK3T        FLOAT DEFAULT 0,
    GENISK1TIP       INT DEFAULT 0,
    GENISK2TIP       INT DEFAULT 0,
    GENISK3TIP       INT DEFAULT 0,
    KDV              FLOAT DEFAULT 0,
    FAT_ALTM1        FLOAT DEFAULT 0,
    FAT_ALTM2        FLOAT DEFAULT 0,
    YUVARLAMA        FLOAT DEFAULT 0,
    GENELTOPLAM      FLOAT DEFAULT 0,
    DOVIZTIP         INT DEFAULT 0,
    DOVIZTUT         FLOAT DEFAULT 0,
    BRMALIYET        FLOAT DEFAULT 0,
    TOPLAM_MIK       FLOAT DEFAULT 0,
    FATKALEM_ADEDI   INT DEFAULT 0,

    -- Payment and conditions
    ODEMEGUNU        SMALLINT DEFAULT 0,
    ODEMETARIHI      DATETIME,
    ODEKOD           VARCHAR(8),
    KOSULKODU        VARCHAR(8),
    KOSVADEGUNU      SMALLINT DEFAULT 0,
    KOSULTARIHI      DATETIME,
    FIYATTARIHI      DATETIME,
    BAG_TUTAR        INT DEFAULT 0, -- The contract that it draws on.

    -- Warehouses and export
    GELSUBE_KODU     SMALLINT DEFAULT 0,
    GITSUBE_KODU     SMALLINT DEFAULT 0,
    TOPDEPO          SMALLINT DEFAULT 0,
    AMBAR_KBLNO      VARCHAR(15),
    EXPORTTYPE       TINYINT DEFAULT 0,
    EXPORTREFNO      VARCHAR(20),
    EXGUMRUKNO       VARCHAR(20),
    EXGUMTARIH       DATETIME,
    EXFIILITARIH     DATETIME,

    -- Spare columns, and the uses that they have found
    S_YEDEK1         VARCHAR(15), -- The number of a linked document.
    F_YEDEK3         FLOAT DEFAULT 0, -- Special consumption tax.
    F_YEDEK4         FLOAT DEFAULT 0,
    C_YEDEK6         CHAR(1), -- What a slip issues to, the movement type of a transfer, else E abroad and X at home.
    I_YEDEK8         INT DEFAULT 0,
    D_YEDEK10        DATETIME, -- The actual date.
    YEDEK22          CHAR(1), -- The movement type of a slip.

    -- State
    UPDATE_KODU      CHAR(1),
    KAPATILMIS       CHAR(1),
    ONAYTIPI         CHAR(1) DEFAULT ''A'',
    ONAYNUM          INT DEFAULT 0,
    KAYITYAPANKUL    VARCHAR(12),
    KAYITTARIHI      DATETIME,
    DUZELTMEYAPANKUL VARCHAR(12),
    DUZELTMETARIHI   DATETIME'
EXEC ('CREATE TABLE TBLFATUIRS (' + @columns + ')') -- Invoices, dispatch notes, transfers and slips.
EXEC ('CREATE TABLE TBLSIPAMAS (' + @columns + ')') -- Orders. Those of branch -1 belong to every branch.
EXEC ('CREATE TABLE TBLTEKLIFMAS (' + @columns + ')') -- Requests and offers.
EXEC ('CREATE TABLE TBLPROFORMAMAS (' + @columns + ')')
GO
-- A branch gives each of its own numbers once.
CREATE UNIQUE INDEX TBLSIPAMAS_UK ON TBLSIPAMAS (FTIRSIP, FATIRS_NO, SUBE_KODU)
CREATE UNIQUE INDEX TBLTEKLIFMAS_UK ON TBLTEKLIFMAS (FTIRSIP, FATIRS_NO, SUBE_KODU)
CREATE UNIQUE INDEX TBLPROFORMAMAS_UK ON TBLPROFORMAMAS (FTIRSIP, FATIRS_NO, SUBE_KODU)
-- A dispatch note keeps its number when it is billed (A) or gathered into an export (Z), and gets its code back.
CREATE UNIQUE INDEX TBLFATUIRS_SATIS_UK ON TBLFATUIRS (FTIRSIP, FATIRS_NO, SUBE_KODU)
WHERE FTIRSIP IN ('1', '3', 'A', 'Z')
-- Slips and transfers are numbered apart.
CREATE UNIQUE INDEX TBLFATUIRS_CIKIS_UK ON TBLFATUIRS (FATIRS_NO, SUBE_KODU, YEDEK) WHERE FTIRSIP = '8'
-- Two suppliers, or two sending branches, may use the same number.
CREATE UNIQUE INDEX TBLFATUIRS_ALIS_UK ON TBLFATUIRS (FTIRSIP, FATIRS_NO, SUBE_KODU, CARI_KODU)
WHERE FTIRSIP IN ('2', '4', 'B')
CREATE UNIQUE INDEX TBLFATUIRS_GIRIS_UK ON TBLFATUIRS (FATIRS_NO, SUBE_KODU, YEDEK, CARI_KODU) WHERE FTIRSIP = '9'

-- A billed dispatch note has a row for each invoice that took a part of it, so its number is no key.
CREATE INDEX TBLFATUIRS_NO ON TBLFATUIRS (FTIRSIP, FATIRS_NO)
CREATE INDEX TBLFATUIRS_CARI ON TBLFATUIRS (CARI_KODU, FTIRSIP, S_YEDEK1)
CREATE INDEX TBLSIPAMAS_BAGLI ON TBLSIPAMAS (S_YEDEK1, FTIRSIP)
CREATE INDEX TBLTEKLIFMAS_BAGLI ON TBLTEKLIFMAS (S_YEDEK1, FTIRSIP)
GO
-- The extra texts of a document of any kind.
CREATE TABLE TBLFATUEK (
    SUBE_KODU        SMALLINT NOT NULL DEFAULT ISNULL(CAST(SESSION_CONTEXT(N'SUBE_KODU') AS SMALLINT), 0),
    FKOD             CHAR(1) NOT NULL,
    FATIRSNO         VARCHAR(15) NOT NULL,
    CKOD             VARCHAR(15),
    ACIK1            VARCHAR(100),
    ACIK2            VARCHAR(100),
    ACIK3            VARCHAR(100),
    ACIK4            VARCHAR(100),
    ACIK5            VARCHAR(100),
    ACIK6            VARCHAR(100),
    ACIK7            VARCHAR(100),
    ACIK8            VARCHAR(100),
    ACIK9            VARCHAR(100),
    ACIK10           VARCHAR(100),
    ACIK11           VARCHAR(100),
    ACIK12           VARCHAR(100),
    ACIK13           VARCHAR(100),
    ACIK14           VARCHAR(100),
    ACIK15           VARCHAR(100),
    ACIK16           VARCHAR(100)
)
CREATE INDEX TBLFATUEK_BELGE ON TBLFATUEK (FATIRSNO, FKOD, CKOD)
GO
-- What the conditions have tied to the lines of a document.
CREATE TABLE FATKALEMILISKI (
    ANAHTAR          VARCHAR(31) NOT NULL, -- The code of the kind, the number and the account.
    KALEMYERI        CHAR(1) NOT NULL, -- 1 order, 2 dispatch note, 3 invoice, 4 request or offer.
    UPDATE_KODU      CHAR(1)
)
CREATE INDEX FATKALEMILISKI_BELGE ON FATKALEMILISKI (ANAHTAR, KALEMYERI)
GO
