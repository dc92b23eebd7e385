-- The headers of the vouchers that were completed as a whole.
CREATE TABLE TBLDEKOMAS (
    INCKEYNO  INT IDENTITY(1, 1) NOT NULL,
    SUBE_KODU SMALLINT NOT NULL DEFAULT ISNULL(CAST(SESSION_CONTEXT(N'SUBE_KODU') AS SMALLINT), 0),
    SERI_NO   VARCHAR(3) NOT NULL,
    DEKONT_NO INT NOT NULL,
    MUH       SMALLINT DEFAULT 0, -- 1 once it was posted.
    DEGISTI   SMALLINT DEFAULT 0,
    S_YEDEK1  VARCHAR(50),
    S_YEDEK2  VARCHAR(50),
    F_YEDEK1  FLOAT DEFAULT 0,
    C_YEDEK1  VARCHAR(1),
    I_YEDEK1  SMALLINT DEFAULT 0,
    I_YEDEK2  SMALLINT DEFAULT 0,
    D_YEDEK1  DATETIME,           -- When it was last completed.
    D_YEDEK2  DATETIME,
    ONAYTIPI  VARCHAR(1) DEFAULT 'A',
    ONAYNUM   INT DEFAULT 0,
    CONSTRAINT TBLDEKOMAS_PK PRIMARY KEY (INCKEYNO)
)
CREATE UNIQUE INDEX TBLDEKOMAS_BELGE ON TBLDEKOMAS (SUBE_KODU, SERI_NO, DEKONT_NO)
GO
-- The next number of each series.
CREATE TABLE TBLDEKONO (
    SUBE_KODU SMALLINT NOT NULL,
    SERI_NO   VARCHAR(3) NOT NULL,
    DEKONT_NO INT NOT NULL,
    CONSTRAINT TBLDEKONO_PK PRIMARY KEY (SUBE_KODU, SERI_NO)
)
GO
-- The company's voucher parameters: one row.
CREATE TABLE TBLDEKOPRM (
    YEDEK2 CHAR(1) DEFAULT 'H', -- Those descriptions show the receipt's number, not the voucher's.
    YEDEK5 CHAR(1) DEFAULT 'H', -- Descriptions end with the series and number.
    YEDEK6 CHAR(1) DEFAULT 'H', -- The ledger takes the session's working date.
    YEDEK8 CHAR(1) DEFAULT 'H', -- A voucher need not balance.
    MIKTAR CHAR(1) DEFAULT 'H'  -- An item's line without a quantity changes only its value.
)
GO
-- The accounts of a line's withholding and of its SSDF levy: one row.
CREATE TABLE TBLDEKPRM (
    ST_KOD VARCHAR(35),
    SF_KOD VARCHAR(35)
)
GO
