-- The debits and credits of the accounts. The foreign key also keeps an account with movements from being deleted.
CREATE TABLE TBLCAHAR (
    SUBE_KODU          SMALLINT NOT NULL DEFAULT ISNULL(CAST(SESSION_CONTEXT(N'SUBE_KODU') AS SMALLINT), 0),
    CARI_KOD           VARCHAR(15) NOT NULL,
    TARIH              DATETIME,
    VADE_TARIHI        DATETIME,
    BELGE_NO           VARCHAR(15),
    ACIKLAMA           VARCHAR(50),
    HKA                CHAR(1),
    BORC               FLOAT DEFAULT 0,
    ALACAK             FLOAT DEFAULT 0,
    BAKIYE             FLOAT DEFAULT 0,
    DOVIZ_TURU         INT DEFAULT 0,
    DOVIZ_TUTAR        FLOAT DEFAULT 0,
    RAPOR_KODU         CHAR(1),
    F9SC               CHAR(1),
    HAREKET_TURU       CHAR(1),
    MIKTAR             FLOAT DEFAULT 0,
    ILAVE_RAPOR_KODU   CHAR(1),
    UPDATE_KODU        CHAR(1),
    KAPATILMIS_TUTAR   FLOAT DEFAULT 0, -- The part that other movements have closed.
    ODEME_GUNU         INT DEFAULT 0,
    FIRMA_DOVIZ_TIPI   INT DEFAULT 0,
    FIRMA_DOVIZ_TUTARI FLOAT DEFAULT 0,
    PLASIYER_KODU      VARCHAR(8),
    ENT_REF_KEY        VARCHAR(50), -- The integration key of the document.
    INC_KEY_NUMBER     INT IDENTITY(1, 1) NOT NULL,
    RAPOR_KODU2        VARCHAR(15),
    DUZELTMETARIHI     DATETIME,
    S_YEDEK1           VARCHAR(35),
    S_YEDEK2           VARCHAR(35),
    F_YEDEK1           FLOAT DEFAULT 0,
    F_YEDEK2           FLOAT DEFAULT 0,
    C_YEDEK1           CHAR(1),
    C_YEDEK2           CHAR(1),
    B_YEDEK1           INT DEFAULT 0,
    I_YEDEK1           INT DEFAULT 0,
    L_YEDEK1           INT DEFAULT 0,
    D_YEDEK1           DATETIME,
    PROJE_KODU         VARCHAR(15),
    ONAYTIPI           CHAR(1) DEFAULT 'A',
    ONAYNUM            INT DEFAULT 0,
    KAYITYAPANKUL      VARCHAR(12),
    KAYITTARIHI        DATETIME,
    DUZELTMEYAPANKUL   VARCHAR(12),
    CONSTRAINT TBLCAHAR_PK PRIMARY KEY (INC_KEY_NUMBER),
    CONSTRAINT TBLCAHAR_CARI_FK FOREIGN KEY (CARI_KOD) REFERENCES TBLCASABIT (CARI_KOD)
)
CREATE INDEX TBLCAHAR_CARI ON TBLCAHAR (CARI_KOD, TARIH)
-- With the account, so that a search by both prefers this index to the account's whole history.
CREATE INDEX TBLCAHAR_BELGE ON TBLCAHAR (ENT_REF_KEY, CARI_KOD)
GO
