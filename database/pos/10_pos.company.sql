-- A register type's settings at one branch. Flags are 'E' or 'H'.
CREATE TABLE TBLPOSPARAM (
    POS_TIPI         SMALLINT NOT NULL, -- 0 IBM Genius to 8 BBC.
    SUBE_KODU        SMALLINT NOT NULL,
    POS_PATH_GEL     VARCHAR(250), -- The transfer folder, where the registers' files arrive.
    STKODUZ          INT DEFAULT 0, -- How many characters of a barcode are the stock code.
    ENTEGRASYON      CHAR(1) DEFAULT 'H',
    ILKTARIH         CHAR(1) DEFAULT 'H', -- The first receipt's date holds for the whole file.
    IPTALLER         CHAR(1) DEFAULT 'H', -- Cancelled lines and receipts are left out.
    CARI_AKTARIM     CHAR(1) DEFAULT 'H',
    CR_PATH_GELEN    VARCHAR(250), -- A part of the path that marks the files of customers.
    ZRAPORU          CHAR(1) DEFAULT 'H',
    ONLINEAKTARIM    CHAR(1) DEFAULT 'H',
    PUANUYGULAMASI   CHAR(1) DEFAULT 'H',
    VERESIYE         VARCHAR(100), -- The payment codes of credit sales, parted by ';'.
    KDV1             FLOAT DEFAULT 0,
    KDV2             FLOAT DEFAULT 0,
    KDV3             FLOAT DEFAULT 0,
    KDV4             FLOAT DEFAULT 0,
    KDV5             FLOAT DEFAULT 0,
    KDV6             FLOAT DEFAULT 0,
    KUMULASYON       CHAR(1) DEFAULT 'H',
    KASA_KOD         VARCHAR(8),
    YEDEK1           CHAR(1) DEFAULT 'H', -- Invoice sales accounts carry the invoice counter.
    YEDEK2           CHAR(1) DEFAULT 'H',
    YEDEK3           CHAR(1) DEFAULT 'H', -- Stock movements are described by the posting's reference key.
    YEDEK4           CHAR(1) DEFAULT 'H', -- IBM POS amounts are in thousandths.
    YEDEK5           CHAR(1) DEFAULT 'H',
    YEDEK6           CHAR(1) DEFAULT 'H', -- Amounts in the files are in hundredths.
    KAYITYAPANKUL    VARCHAR(12),
    KAYITTARIHI      DATETIME,
    DUZELTMEYAPANKUL VARCHAR(12),
    DUZELTMETARIHI   DATETIME,
    CONSTRAINT TBLPOSPARAM_PK PRIMARY KEY (POS_TIPI, SUBE_KODU)
)
GO
-- What a register's payment type is paid into: a cash box (ODEME_CRKS 'K' or empty) or a customer.
CREATE TABLE TBLPOSODEME (
    POS_TIPI   SMALLINT NOT NULL,
    SUBE_KODU  SMALLINT NOT NULL,
    ODEME_TIP  VARCHAR(5) NOT NULL,
    ODEME_KOD  VARCHAR(15),
    ODEME_CRKS CHAR(1),
    CONSTRAINT TBLPOSODEME_PK PRIMARY KEY (POS_TIPI, SUBE_KODU, ODEME_TIP)
)
GO
-- The sales of one file, summed, between reading the file and posting them. SUBE_KODU is the branch of the session
-- that staged them.
CREATE TABLE TBLPOSTEMP (
    SUBE_KODU     SMALLINT NOT NULL,
    KAYIT_TIPI    CHAR(1) NOT NULL, -- 0 a sale line, 1 to 9 totals, payments and points.
    KOD           VARCHAR(35),
    TARIH         DATETIME,
    TIP           CHAR(1),
    LOCAL_DEPO    INT DEFAULT 0,
    MIKTAR        FLOAT DEFAULT 0,
    BRUT_TUTAR    FLOAT DEFAULT 0,
    ISKONTO       FLOAT DEFAULT 0,
    KDV           INT DEFAULT 0,
    PLASIYER      VARCHAR(8),
    YAPKOD        VARCHAR(15),
    STHARINCKEYNO INT DEFAULT 0, -- The stock movement that the row's quantity was added to, online.
    KOLISTOK      VARCHAR(35) DEFAULT '', -- 'E' for a mixed parcel sold whole, the parcel's code for its components.
    FIYAT         FLOAT DEFAULT 0
)
CREATE INDEX TBLPOSTEMP_KAYIT ON TBLPOSTEMP (SUBE_KODU, KAYIT_TIPI, TIP)
GO
-- The receipts that an online transfer has staged (AKTARILDI 0) or posted (1), so that a file sent again is not
-- posted twice.
CREATE TABLE TBLPOSAKTARILANLAR (
    INCKEYNO         INT IDENTITY(1, 1) NOT NULL,
    SUBE_KODU        SMALLINT NOT NULL,
    DEPO_KODU        SMALLINT DEFAULT 0,
    MAGAZANO         VARCHAR(15),
    POSNO            VARCHAR(15),
    KASIYERNO        VARCHAR(15),
    TARIH            DATETIME,
    SAAT             VARCHAR(15),
    AKTARILDI        SMALLINT DEFAULT 0,
    KAYITYAPANKUL    VARCHAR(12),
    KAYITTARIHI      DATETIME,
    DUZELTMEYAPANKUL VARCHAR(12),
    DUZELTMETARIHI   DATETIME,
    CONSTRAINT TBLPOSAKTARILANLAR_PK PRIMARY KEY (INCKEYNO)
)
CREATE INDEX TBLPOSAKTARILANLAR_FIS ON TBLPOSAKTARILANLAR (SUBE_KODU, DEPO_KODU, TARIH)
GO
-- The store customer of a branch whose registers report Z totals, and its account.
CREATE TABLE MAGAZALAR (
    SUBEKODU SMALLINT NOT NULL,
    CARIKOD  VARCHAR(15),
    CARIKOD2 VARCHAR(15), -- Taken when CARIKOD is empty, with MUHKOD2.
    ISIM     VARCHAR(50),
    MUHKOD   VARCHAR(35),
    MUHKOD2  VARCHAR(35),
    CONSTRAINT MAGAZALAR_PK PRIMARY KEY (SUBEKODU)
)
GO
-- The accounts of a VAT rate for Z totals: KDV 'E' its VAT account, 'H' its sales account, whose YEDEK2 is the
-- discount account.
CREATE TABLE MUHASEBEKODLAR (
    ORAN   FLOAT NOT NULL,
    KDV    CHAR(1) NOT NULL,
    MUHKOD VARCHAR(35),
    YEDEK2 VARCHAR(35),
    CONSTRAINT MUHASEBEKODLAR_PK PRIMARY KEY (ORAN, KDV)
)
GO
-- Ledger lines of a day's Z totals, gathered over its files and summed into TBLMUHAGEC by the last transfer: the
-- columns of TBLMUHAGEC but its SIRA.
CREATE TABLE TEMP_MUHAGEC (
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
    KAYITTIPI        TINYINT,
    DOVIZ_TIPI       TINYINT DEFAULT 0,
    DOVTUT           DECIMAL(28, 8) DEFAULT 0,
    UPDATE_KODU      CHAR(1),
    MODULCHOICE      VARCHAR(30),
    YONTEM           CHAR(1),
    YEDEK1           VARCHAR(15),
    YEDEK2           VARCHAR(15),
    YEDEK5           CHAR(1),
    YEDEK8           SMALLINT DEFAULT 0,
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
    ISLEMSIRANO      INT DEFAULT 0
)
CREATE INDEX TEMP_MUHAGEC_SUBE ON TEMP_MUHAGEC (SUBE_KODU, TARIH)
GO
