-- A producer receipt: what a company bought from a farmer who keeps no books, and what it kept back from the payment.
CREATE TABLE TBLMUSTAHSI (
    SUBE_KODU          SMALLINT NOT NULL DEFAULT ISNULL(CAST(SESSION_CONTEXT(N'SUBE_KODU') AS SMALLINT), 0),
    FATIRS_NO          VARCHAR(15) NOT NULL,
    TIPI               INT DEFAULT 0,
    IPTAL              CHAR(1) DEFAULT 'H', -- E once cancelled: the number stays taken, the postings are gone.

    -- The producer
    CARI_KODU          VARCHAR(15) NOT NULL,
    CARI_ISIM          VARCHAR(100),
    CARI_ADRES         VARCHAR(255),
    CARI_IL            VARCHAR(50),
    CARI_ILCE          VARCHAR(50),
    VERGI_DAIRESI      VARCHAR(50),
    VERGI_NO           VARCHAR(15),
    BABA_ADI           VARCHAR(50),
    DOGUM_YERI_TARIHI  VARCHAR(50),
    BAGKUR_NO          FLOAT DEFAULT 0,

    -- Dates and the goods
    TARIH              DATETIME,
    SON_ISLEM_TARIHI   DATETIME,
    ODEMEGUNU          SMALLINT DEFAULT 0,
    MIKTAR             FLOAT DEFAULT 0,
    URUN_KODU          VARCHAR(35),
    URUN_ISMI          VARCHAR(100),
    URUN_FIATI         FLOAT DEFAULT 0,
    MURFIAT            FLOAT DEFAULT 0,
    TESMNO             VARCHAR(15),
    GIRDEPO            SMALLINT DEFAULT 0,
    CIKDEPO            SMALLINT DEFAULT 0,
    PROJE_KODU         VARCHAR(15),

    -- The amounts: GENEL_TOPLAM is BRUTTUTAR less the five deductions, and is what the producer is owed.
    BRUTTUTAR          FLOAT DEFAULT 0,
    STOPAJ             FLOAT DEFAULT 0,
    FON                FLOAT DEFAULT 0,
    BORSA              FLOAT DEFAULT 0,
    MERA               FLOAT DEFAULT 0,
    BAGKUR             VARCHAR(20), -- The Bag-Kur deduction, as the client wrote it.
    GENEL_TOPLAM       FLOAT DEFAULT 0,

    -- How it is paid; kept as written, posted nowhere
    AVANS              FLOAT DEFAULT 0,
    PESINAT            FLOAT DEFAULT 0,
    PESIN_SATIS        CHAR(1) DEFAULT 'H',
    KASA_KODU          VARCHAR(8),
    CEK_NO             VARCHAR(15),
    BANKA              VARCHAR(50),
    CEK_TARIHI         DATETIME,
    CEK_TUTARI         FLOAT DEFAULT 0,

    UPDATE_KODU        CHAR(1),
    I_YEDEK8           INT DEFAULT 0,
    CONSTRAINT TBLMUSTAHSI_PK PRIMARY KEY (SUBE_KODU, FATIRS_NO)
)
GO
CREATE VIEW MUSTAHSI AS
SELECT * FROM TBLMUSTAHSI
WHERE SUBE_KODU = ISNULL(CAST(SESSION_CONTEXT(N'SUBE_KODU') AS SMALLINT), SUBE_KODU)
GO
-- Its lines, each with the stock entry that it posted.
CREATE TABLE TBLMUSTAHSITRA (
    SUBE_KODU          SMALLINT NOT NULL DEFAULT ISNULL(CAST(SESSION_CONTEXT(N'SUBE_KODU') AS SMALLINT), 0),
    FATIRS_NO          VARCHAR(15) NOT NULL,
    SIRA               INT NOT NULL,
    STOK_KODU          VARCHAR(35) NOT NULL,
    STHAR_GCKOD        CHAR(1),
    STHAR_TARIH        DATETIME,
    DEPO_KODU          SMALLINT DEFAULT 0,
    STHAR_GCMIK        FLOAT DEFAULT 0,
    STHAR_GCMIK2       FLOAT DEFAULT 0,
    CEVRIM             FLOAT DEFAULT 0,
    STHAR_MALFISK      FLOAT DEFAULT 0,
    STHAR_BF           FLOAT DEFAULT 0,
    STHAR_NF           FLOAT DEFAULT 0,
    STHAR_IAF          FLOAT DEFAULT 0,
    STHAR_KDV          INT DEFAULT 0,
    STHAR_ACIKLAMA     VARCHAR(35),
    PROJE_KODU         VARCHAR(15),
    EKALAN_NEDEN       CHAR(1),
    EKALAN             VARCHAR(35),
    EKALAN1            VARCHAR(35),
    STHAR_INC          INT DEFAULT 0, -- The INCKEYNO of its stock entry; 0 once the receipt is cancelled.
    CONSTRAINT TBLMUSTAHSITRA_PK PRIMARY KEY (SUBE_KODU, FATIRS_NO, SIRA)
)
GO
CREATE VIEW MUSTAHSITRA AS
SELECT * FROM TBLMUSTAHSITRA
WHERE SUBE_KODU = ISNULL(CAST(SESSION_CONTEXT(N'SUBE_KODU') AS SMALLINT), SUBE_KODU)
GO
-- For each branch: the last number given, and the ledger accounts of what is kept back.
CREATE TABLE TBLMUSTAHSIPRM (
    SUBE_KODU          SMALLINT NOT NULL DEFAULT ISNULL(CAST(SESSION_CONTEXT(N'SUBE_KODU') AS SMALLINT), 0),
    SON_NUMARA         VARCHAR(15),
    STOPAJ_HESAP       VARCHAR(35),
    FON_HESAP          VARCHAR(35),
    BORSA_HESAP        VARCHAR(35),
    MERA_HESAP         VARCHAR(35),
    BAGKUR_HESAP       VARCHAR(35),
    CONSTRAINT TBLMUSTAHSIPRM_PK PRIMARY KEY (SUBE_KODU)
)
GO
CREATE VIEW MUSTAHSIPRM AS
SELECT * FROM TBLMUSTAHSIPRM
WHERE SUBE_KODU = ISNULL(CAST(SESSION_CONTEXT(N'SUBE_KODU') AS SMALLINT), SUBE_KODU)
GO
