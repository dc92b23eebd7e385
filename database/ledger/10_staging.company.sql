-- Ledger lines that wait for the accountants to transfer them.
CREATE TABLE TBLMUHAGEC (
    SIRA             INT IDENTITY(1, 1) NOT NULL,
    SUBE_KODU        SMALLINT NOT NULL,
    MGECDK           VARCHAR(2),
    KS_KOD           VARCHAR(8),
    TARIH            DATETIME,
    KOD              VARCHAR(35),
    ACIKLAMA         VARCHAR(50),
    MIKTAR           DECIMAL(28, 8) DEFAULT 0,
    TUTAR            DECIMAL(28, 8) DEFAULT 0,
    KULL_ID          SMALLINT,
    EVRAKTARIHI      DATETIME,
    MUHREFKOD        VARCHAR(15),
    REFKOD           VARCHAR(8),
    ENTEGREFKEY      VARCHAR(50),
    KAYITTIPI        TINYINT, -- 1 new, 2 replacing, 3 retired, 4 for the record only, 5 a notice.
    DOVIZ_TIPI       TINYINT DEFAULT 0,
    DOVTUT           DECIMAL(28, 8) DEFAULT 0,
    UPDATE_KODU      CHAR(1),
    MODULCHOICE      VARCHAR(30),
    YONTEM           CHAR(1),
    YEDEK1           VARCHAR(15),
    YEDEK2           VARCHAR(15),
    YEDEK5           CHAR(1), -- 'E' when YEDEK9 is the branch of the line.
    YEDEK8           SMALLINT DEFAULT 0, -- Due days.
    YEDEK9           INT DEFAULT 0,
    PROJE_KODU       VARCHAR(15),
    KAYITYAPANKUL    VARCHAR(12),
    KAYITTARIHI      DATETIME,
    DUZELTMEYAPANKUL VARCHAR(12),
    DUZELTMETARIHI   DATETIME,
    ONAYTIPI         CHAR(1) DEFAULT 'A',
    ONAYNUM          INT DEFAULT 0,
    KAYITSEKLI       CHAR(1),
    GUID             VARCHAR(50),
    ISLEMSIRANO      INT DEFAULT 0,
    CONSTRAINT TBLMUHAGEC_PK PRIMARY KEY (SIRA)
)
CREATE INDEX TBLMUHAGEC_BELGE ON TBLMUHAGEC (ENTEGREFKEY)
CREATE INDEX TBLMUHAGEC_GUID ON TBLMUHAGEC (GUID)
GO
-- How far the keys of vouchers have been upgraded: 2 when they have their present form.
CREATE TABLE DEKONTUPDATERESULT (UPRESULT INT NOT NULL)
GO
