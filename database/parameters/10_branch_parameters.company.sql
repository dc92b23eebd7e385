-- The parameters of a branch. A switch is 'E' for on and 'H' for off.
CREATE TABLE TBLPARAM (
    SUBE_KODU              SMALLINT NOT NULL,
    FIRMA_ADI              VARCHAR(100), -- Without one, the company goes by its database's name.

    -- Features
    LOCAL_DEPO             CHAR(1) DEFAULT 'H', -- Warehouses.
    PROMOSYON              CHAR(1) DEFAULT 'H',
    FIAT_SISTEMI           CHAR(1) DEFAULT 'H', -- Price lists.
    BIRDEN_FAZLA_KASA      CHAR(1) DEFAULT 'H',
    PLASIYER_VAR           CHAR(1) DEFAULT 'H',
    CRAPKOD                CHAR(1) DEFAULT 'H',
    USER_SOR               CHAR(1) DEFAULT 'H',
    OTOMATIK_ISLEM_TIPI    CHAR(1) DEFAULT 'H',
    SCRIPTSYSTEM           CHAR(1) DEFAULT 'H',
    HIZLIREHBERKULLAN      CHAR(1) DEFAULT 'H',

    -- Security
    ILERIGUVENLIKSISTEMI   CHAR(1) DEFAULT 'H', -- Or the digit of a level.
    WORKPLACEVARMI         CHAR(1) DEFAULT 'H',
    FORMBAZIGUVENLIK       CHAR(1) DEFAULT 'H',

    -- Currencies
    DOVIZ_TAKIBI           CHAR(1) DEFAULT 'H',
    FIRMA_DOV_TIPI         TINYINT DEFAULT 0,
    DOVIZ_CEVRIM           TINYINT DEFAULT 1, -- 1 DOV_ALIS, 2 DOV_SATIS, 3 EFF_ALIS, 4 EFF_SATIS.
    KF_ENT_BORCKOD         VARCHAR(35),
    KF_ENT_ALACKOD         VARCHAR(35),

    -- Mail
    EPOSTAVAR              CHAR(1) DEFAULT 'H',
    SMTPSNAME              VARCHAR(255),
    SMTPUNAME              VARCHAR(255),
    SMTPUPWD               VARCHAR(255),

    -- The levels of the chart of accounts
    HES_SEV_SAB            CHAR(1) DEFAULT 'H',
    HS_SEV                 TINYINT DEFAULT 0,
    SEVIYELER1             TINYINT DEFAULT 0,
    SEVIYELER2             TINYINT DEFAULT 0,
    SEVIYELER3             TINYINT DEFAULT 0,
    SEVIYELER4             TINYINT DEFAULT 0,
    SEVIYELER5             TINYINT DEFAULT 0,
    SEVIYELER6             TINYINT DEFAULT 0,
    SEVIYELER7             TINYINT DEFAULT 0,
    SEVIYELER8             TINYINT DEFAULT 0,

    -- Posting to the ledger
    MH_HES_ENT             CHAR(1) DEFAULT 'H', -- The master switch.
    MUHENTEG               TINYINT DEFAULT 0, -- 1 is on, here and in the next two.
    MUHCEVRIMICI           TINYINT DEFAULT 0,
    MUHTERSKAYIT           TINYINT DEFAULT 0,
    ISLTIPBAZHESKODDEGISIM CHAR(1) DEFAULT 'H',
    YUVARLAMA_KODU         VARCHAR(35),

    -- Posting cheques and notes
    MSEN_ENT               CHAR(1) DEFAULT 'H',
    MSEN_HES_KOD           VARCHAR(35),
    MCEK_ENT               CHAR(1) DEFAULT 'H',
    MCEK_HES_KOD           VARCHAR(35),
    BSEN_ENT               CHAR(1) DEFAULT 'H',
    BSEN_HES_KOD           VARCHAR(35),
    BCEK_ENT               CHAR(1) DEFAULT 'H',
    BCEK_HES_KOD           VARCHAR(35),

    -- Posting current accounts
    MUH_MUSTD              CHAR(1) DEFAULT 'H',
    MUH_SATD               CHAR(1) DEFAULT 'H',
    MUST_HES_KOD           VARCHAR(35),
    SAT_HES_KOD            VARCHAR(35),

    -- Posting stock
    ALIS_HES_DET           CHAR(1) DEFAULT 'H',
    SATIS_HES_DET          CHAR(1) DEFAULT 'H',
    ALIS_HES_KOD           VARCHAR(35),
    IADEAL_HES_KOD         VARCHAR(35),
    SATIS_HES_KOD          VARCHAR(35),
    IADESAT_HES_KOD        VARCHAR(35),
    SAT_HES_KOD1           VARCHAR(35),
    SAT_HES_KOD2           VARCHAR(35),
    SAT_HES_KOD3           VARCHAR(35),

    -- Posting invoices
    SATIS_FATURA_ENT       CHAR(1) DEFAULT 'H',
    ALIS_FATURA_ENT        CHAR(1) DEFAULT 'H',
    DEPO_TRANS_ENT         CHAR(1) DEFAULT 'H',
    MIK_MUHA_GECSIN        CHAR(1) DEFAULT 'H',
    HANGI_MIKTAR           CHAR(1),
    ALISM_HES_KOD_1        VARCHAR(35),
    ALISM_HES_KOD_2        VARCHAR(35),
    SATISM_HES_KOD_1       VARCHAR(35),
    SATISM_HES_KOD_2       VARCHAR(35),

    -- Accounts by special code 1
    OKOD1_SATMUHKODD       CHAR(1) DEFAULT 'H',
    SATIS_KOD_ADEDI        TINYINT DEFAULT 0,
    KODUN_DEGERI_1         CHAR(1),
    KODUN_DEGERI_2         CHAR(1),
    KODUN_DEGERI_3         CHAR(1),
    KODUN_DEGERI_4         CHAR(1),
    SATIS_KODU_1           CHAR(1),
    SATIS_KODU_2           CHAR(1),
    SATIS_KODU_3           CHAR(1),
    SATIS_KODU_4           CHAR(1),
    OKOD1_ALMUHKODD        CHAR(1) DEFAULT 'H',
    ALIS_KODUN_DEGERI_1    CHAR(1),
    ALIS_KODUN_DEGERI_2    CHAR(1),
    ALIS_KODUN_DEGERI_3    CHAR(1),
    ALIS_KODUN_DEGERI_4    CHAR(1),
    ALIS_KODU_1            CHAR(1),
    ALIS_KODU_2            CHAR(1),
    ALIS_KODU_3            CHAR(1),
    ALIS_KODU_4            CHAR(1),

    -- Posting discounts
    SAT_ISK_ENT            CHAR(1) DEFAULT 'H',
    ALIS_ISK_ENT           CHAR(1) DEFAULT 'H',
    SAT_ISK_AL_DEGIS       CHAR(1) DEFAULT 'H',
    OZELKOD2DEGISIM        CHAR(1) DEFAULT 'H',
    MALBAZINDA_ISKONTO     CHAR(1) DEFAULT 'H',
    ALISK_MBAZ             CHAR(1) DEFAULT 'H',
    SATISK_MBAZ            CHAR(1) DEFAULT 'H',
    OZELKOD2DEGERI         CHAR(1),
    HANGI_ISKONTO          CHAR(1),
    ALISK_HANGI_SATKOD     CHAR(1),
    SATISK_HANGI_SATKOD    CHAR(1),
    VERISK_HES_KOD_1       VARCHAR(35),

    -- VAT
    BIRDEN_FAZLA_KDV       CHAR(1) DEFAULT 'H',
    MALBAZKDV              CHAR(1) DEFAULT 'H',
    KAC_KDV                TINYINT DEFAULT 0,
    KDV_ORAN_1             FLOAT DEFAULT 0,
    KDV_ORAN_2             FLOAT DEFAULT 0,
    KDV_ORAN_3             FLOAT DEFAULT 0,
    KDV_ORAN_4             FLOAT DEFAULT 0,
    KDV_ORAN_5             FLOAT DEFAULT 0,
    KDV_ORAN_6             FLOAT DEFAULT 0,
    KDV_ORAN_7             FLOAT DEFAULT 0,
    IND_KDV_HES_KOD_1      VARCHAR(35),
    IND_KDV_HES_KOD_2      VARCHAR(35),
    IND_KDV_HES_KOD_3      VARCHAR(35),
    IND_KDV_HES_KOD_4      VARCHAR(35),
    IND_KDV_HES_KOD_5      VARCHAR(35),
    IND_KDV_HES_KOD_6      VARCHAR(35),
    IND_KDV_HES_KOD_7      VARCHAR(35),
    TAHED_KDV_HES_KOD_1    VARCHAR(35),
    TAHED_KDV_HES_KOD_2    VARCHAR(35),
    TAHED_KDV_HES_KOD_3    VARCHAR(35),
    TAHED_KDV_HES_KOD_4    VARCHAR(35),
    TAHED_KDV_HES_KOD_5    VARCHAR(35),
    TAHED_KDV_HES_KOD_6    VARCHAR(35),
    TAHED_KDV_HES_KOD_7    VARCHAR(35),
    IADEKDVIND_1           VARCHAR(35),
    IADEKDVIND_2           VARCHAR(35),
    IADEKDVIND_3           VARCHAR(35),
    IADEKDVIND_4           VARCHAR(35),
    IADEKDVIND_5           VARCHAR(35),
    IADEKDVIND_6           VARCHAR(35),
    IADEKDVIND_7           VARCHAR(35),
    IADEKDVODE_1           VARCHAR(35),
    IADEKDVODE_2           VARCHAR(35),
    IADEKDVODE_3           VARCHAR(35),
    IADEKDVODE_4           VARCHAR(35),
    IADEKDVODE_5           VARCHAR(35),
    IADEKDVODE_6           VARCHAR(35),
    IADEKDVODE_7           VARCHAR(35),

    -- Spare columns, and the uses that they have found
    YEDEK1                 VARCHAR(35),
    YEDEK2                 VARCHAR(35),
    YEDEK3                 VARCHAR(35),
    YEDEK4                 VARCHAR(35),
    YEDEK6                 VARCHAR(15), -- The currency's name.
    YEDEK7                 VARCHAR(15), -- That of its minor unit.
    YEDEK11                CHAR(1) DEFAULT 'H', -- Projects.
    YEDEK12                CHAR(1) DEFAULT 'H', -- Serial numbers.
    YEDEK13                CHAR(1) DEFAULT 'H', -- Cash accounts by currency.
    YEDEK14                CHAR(1) DEFAULT 'H', -- Enter moves the focus.
    YEDEK15                CHAR(1) DEFAULT 'H',
    YEDEK16                CHAR(1) DEFAULT 'H', -- Mixed parcels.
    YEDEK17                CHAR(1) DEFAULT 'H',
    YEDEK18                CHAR(1) DEFAULT 'H',
    YEDEK19                CHAR(1) DEFAULT 'H',
    YEDEK20                CHAR(1) DEFAULT 'H', -- The bank module.
    YEDEK21                TINYINT DEFAULT 0,
    YEDEK22                TINYINT DEFAULT 0,
    YEDEK23                TINYINT DEFAULT 0,
    YEDEK24                TINYINT DEFAULT 0,
    YEDEK25                TINYINT DEFAULT 0,
    YEDEK31                INT DEFAULT 0, -- The colour of titles.
    YEDEK32                INT DEFAULT 0, -- That of forms.
    YEDEK33                INT DEFAULT 0,
    YEDEK34                INT DEFAULT 0, -- 1: the ZRB programs.
    YEDEK60                CHAR(1) DEFAULT 'H', -- Text to speech.
    CONSTRAINT TBLPARAM_PK PRIMARY KEY (SUBE_KODU)
)
GO
-- The discount accounts of a branch: one row for each special code 2, and one without.
CREATE TABLE TBLFATUISK (
    SUBE_KODU        SMALLINT NOT NULL,
    OZELKOD2DEGERI   CHAR(1),
    ALIS_HES_KOD_1   VARCHAR(35),
    ALIS_HES_KOD_2   VARCHAR(35),
    ALIS_HES_KOD_3   VARCHAR(35),
    ALIS_HES_KOD_4   VARCHAR(35),
    ALIS_HES_KOD_5   VARCHAR(35),
    VERISK_HES_KOD_1 VARCHAR(35),
    VERISK_HES_KOD_2 VARCHAR(35),
    VERISK_HES_KOD_3 VARCHAR(35),
    VERISK_HES_KOD_4 VARCHAR(35),
    VERISK_HES_KOD_5 VARCHAR(35),
    CONSTRAINT TBLFATUISK_UK UNIQUE (SUBE_KODU, OZELKOD2DEGERI)
)
GO
-- What a branch logs; 1 is on.
CREATE TABLE TBLLOGPARAM (
    SUBE_KODU       SMALLINT NOT NULL,
    LOGTUTULSUN     TINYINT DEFAULT 0, -- Changes of data.
    DUZELTESKITUT   TINYINT DEFAULT 0, -- With the old row.
    RAPLOGAYAZILSIN TINYINT DEFAULT 0, -- Report runs.
    CONSTRAINT TBLLOGPARAM_PK PRIMARY KEY (SUBE_KODU)
)
GO
-- Named values of a program. Those of program 0 belong to a branch.
CREATE TABLE TBLPRGPRM (
    SUBE_KODU SMALLINT NOT NULL,
    PRGID     TINYINT NOT NULL,
    ANAHTAR   VARCHAR(50) NOT NULL,
    DEGER     VARCHAR(255),
    CONSTRAINT TBLPRGPRM_PK PRIMARY KEY (PRGID, SUBE_KODU, ANAHTAR)
)
GO
