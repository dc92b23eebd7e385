-- The lines of vouchers (dekont). Each column is a property of the line object.
CREATE TABLE TBLDEKOTRA (
    INCKEYNO         INT IDENTITY(1, 1) NOT NULL,
    SUBE_KODU        SMALLINT NOT NULL DEFAULT ISNULL(CAST(SESSION_CONTEXT(N'SUBE_KODU') AS SMALLINT), 0),
    SERI_NO          VARCHAR(3) NOT NULL,
    DEKONT_NO        INT NOT NULL,
    SIRA_NO          INT NOT NULL,
    FISNO            VARCHAR(15),
    TARIH            DATETIME,
    VALORTRH         DATETIME,
    VALORGUN         SMALLINT DEFAULT 0, -- The line is due so many days after VALORTRH.
    C_M              CHAR(1),            -- KOD is C a current account, M a ledger account, B a bank account, S an item.
    KOD              VARCHAR(35),
    REFERANS         VARCHAR(15),
    CRAPKOD          VARCHAR(1),
    RAPOR_KODU2      VARCHAR(15),
    PLASIYER         VARCHAR(8),
    PROJE_KODU       VARCHAR(15),
    ACIKLAMA1        VARCHAR(100),
    ACIKLAMA2        VARCHAR(100),
    ACIKLAMA3        VARCHAR(100),
    ACIKLAMA4        VARCHAR(100),
    B_A              CHAR(1),            -- B debit, A credit.
    TUTAR            FLOAT DEFAULT 0,    -- Without the VAT.
    KDV_ORAN         FLOAT DEFAULT 0,
    KDV_DAHIL        VARCHAR(1),
    GENEL_KDV        VARCHAR(1),
    MIKTAR           FLOAT DEFAULT 0,
    DEPO_KODU        INT DEFAULT 0,
    DOVTL            CHAR(1),            -- D foreign currency, T local.
    DOVTIP           SMALLINT DEFAULT 0,
    DOVTUT           FLOAT DEFAULT 0,
    KDVDOVIZ         FLOAT DEFAULT 0,
    ENTEGREFKEY      VARCHAR(50),
    YEDEK1           VARCHAR(35),
    YEDEK2           VARCHAR(35),
    YEDEK3           FLOAT DEFAULT 0,    -- The VAT.
    YEDEK4           FLOAT DEFAULT 0,    -- The withholding.
    YEDEK5           FLOAT DEFAULT 0,    -- The SSDF levy.
    YEDEK6           VARCHAR(35),
    YEDEK7           SMALLINT DEFAULT 0,
    YEDEK8           SMALLINT DEFAULT 0,
    YEDEK9           INT DEFAULT 0,
    YEDEK10          DATETIME,
    EXPORTREFNO      VARCHAR(20),
    EXEXPENSETYPE    SMALLINT DEFAULT 0,
    CMISLENECEK      VARCHAR(1),
    SUBEGIRILECEK    VARCHAR(1) DEFAULT 'H', -- E: the line is entered for the branch YEDEK9.
    BFORMCARI_KODU   VARCHAR(15),
    KAYITYAPANKUL    VARCHAR(35),
    KAYITTARIHI      DATETIME,
    DUZELTMEYAPANKUL VARCHAR(35),
    DUZELTMETARIHI   DATETIME,
    ONAYTIPI         VARCHAR(1),
    ONAYNUM          INT DEFAULT 0,
    CONSTRAINT TBLDEKOTRA_PK PRIMARY KEY (INCKEYNO)
)
CREATE UNIQUE INDEX TBLDEKOTRA_SATIR ON TBLDEKOTRA (SUBE_KODU, SERI_NO, DEKONT_NO, SIRA_NO)
CREATE INDEX TBLDEKOTRA_BELGE ON TBLDEKOTRA (ENTEGREFKEY)
CREATE INDEX TBLDEKOTRA_GUN ON TBLDEKOTRA (TARIH, SUBEGIRILECEK)
GO
