-- The numbers that sessions have taken for documents which they have not committed yet.
CREATE TABLE TBLDOCNUMBER (
    FONKSIYON        VARCHAR(50) NOT NULL, -- What is numbered.
    NUMARA           VARCHAR(30) NOT NULL,
    IPSNO            VARCHAR(50) NOT NULL, -- The session.
    DBSESSIONNAME    VARCHAR(100) DEFAULT CAST(SESSION_CONTEXT(N'KULLANICI_ADI') AS VARCHAR(100)),
    KAYITTARIHI      DATETIME NOT NULL DEFAULT GETDATE(),
    CONSTRAINT TBLDOCNUMBER_PK PRIMARY KEY (FONKSIYON, NUMARA)
)
GO
-- The number that a series last used.
CREATE TABLE TBLFATUNO (
    SUBE_KODU        SMALLINT NOT NULL,
    TIP              CHAR(1) NOT NULL, -- The code of the kind.
    SERI             CHAR(1),
    ALTTIP           CHAR(1), -- X for the issue slips, which share their code with the transfers.
    NUMARA           VARCHAR(15),
    CONSTRAINT TBLFATUNO_UK UNIQUE (SUBE_KODU, TIP, SERI, ALTTIP)
)
GO
-- Invoices that were cancelled. Saving one again takes its mark away.
CREATE TABLE GECERSIZBELGE (
    FTIRSIP          CHAR(1) NOT NULL,
    FATIRS_NO        VARCHAR(15) NOT NULL,
    CARI_KODU        VARCHAR(15)
)
CREATE INDEX GECERSIZBELGE_BELGE ON GECERSIZBELGE (FATIRS_NO, FTIRSIP)
GO
