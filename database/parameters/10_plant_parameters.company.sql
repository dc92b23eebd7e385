-- The accounting parameters of a plant.
CREATE TABLE TBLMUHAPRM (
    ISLETME_KODU     SMALLINT NOT NULL,
    BASAY            TINYINT DEFAULT 1, -- The first month of the year.
    DOVIZLI_MUHASEBE CHAR(1) DEFAULT 'T', -- 'T': the local currency alone.
    YEDEK8           CHAR(1) DEFAULT 'H', -- The inflation mode.
    YEDEK2           TINYINT DEFAULT 2, -- The decimals of amounts in messages.
    DIGER            CHAR(1) DEFAULT 'H', -- Accounts have a foreign name.

    -- Vouchers
    GUNBAZAKTARIM    CHAR(1) DEFAULT 'H', -- One for each day.
    KULBAZAKTARIM    CHAR(1) DEFAULT 'H', -- One for each user.
    GUNBAZFISNO      CHAR(1) DEFAULT 'H', -- Numbered by the day.
    YEDEK3           CHAR(1) DEFAULT 'H', -- Numbers begin with the branch.
    YEDEK4           CHAR(1) DEFAULT 'H', -- Kept by branch.

    -- Reference codes, and the blocks of accounts that need one
    REF              CHAR(1) DEFAULT 'H',
    REFUZ            TINYINT DEFAULT 0,
    CREF1            CHAR(1),
    CREF2            CHAR(1),
    CREF3            CHAR(1),
    CREF4            CHAR(1),
    CREF5            CHAR(1),

    -- Rounding differences
    MAXYUVTUT        FLOAT DEFAULT 0,
    YUVYONTEM        TINYINT DEFAULT 0, -- 0 adds a line; any other adjusts one that a mask matches.
    YUVHESAPKODU     VARCHAR(35),
    AYUVHESAPKODU    VARCHAR(35),
    YUVHESMASKE1     VARCHAR(35),
    YUVHESMASKE2     VARCHAR(35),
    YUVHESMASKE3     VARCHAR(35),
    YUVHESMASKE4     VARCHAR(35),
    YUVHESMASKE5     VARCHAR(35),
    YUVHESMASKE6     VARCHAR(35),
    YUVHESMASKE7     VARCHAR(35),
    YUVHESMASKE8     VARCHAR(35),
    YUVHESMASKE9     VARCHAR(35),
    YUVHESMASKE10    VARCHAR(35),

    -- Captions of the user's own fields
    BASLIK1          VARCHAR(50),
    BASLIK2          VARCHAR(50),
    BASLIK3          VARCHAR(50),
    BASLIK4          VARCHAR(50),
    BASLIK5          VARCHAR(50),
    BASLIK6          VARCHAR(50),
    BASLIK7          VARCHAR(50),
    BASLIK8          VARCHAR(50),
    BASLIK9          VARCHAR(50),
    BASLIK10         VARCHAR(50),
    BASLIK11         VARCHAR(50),
    BASLIK12         VARCHAR(50),
    BASLIK13         VARCHAR(50),
    BASLIK14         VARCHAR(50),
    BASLIK15         VARCHAR(50),
    BASLIK16         VARCHAR(50),
    CONSTRAINT TBLMUHAPRM_PK PRIMARY KEY (ISLETME_KODU)
)
GO
-- The stock parameters of a plant.
CREATE TABLE TBLSTOKPARAM (
    ISLETME_KODU SMALLINT NOT NULL,
    MIK_HANE     TINYINT DEFAULT 3, -- The decimals of quantities.
    OZEL_MALIYET CHAR(1) DEFAULT 'H',
    CHECK_DIGIT  CHAR(1) DEFAULT 'H',
    SATICI       CHAR(1) DEFAULT 'H',
    ING_ISIM     CHAR(1) DEFAULT 'H',
    URETICI_K    CHAR(1) DEFAULT 'H',
    C_YEDEK2     CHAR(1) DEFAULT 'H', -- Stock is counted over all branches.
    C_YEDEK3     CHAR(1) DEFAULT 'A', -- Costing: 'A' average, 'F' FIFO, 'L' LIFO.
    C_YEDEK4     CHAR(1) DEFAULT 'H', -- A list price of zero stands.
    C_YEDEK5     CHAR(1) DEFAULT 'H', -- Flexible configurations.
    C_YEDEK6     VARCHAR(35),
    C_YEDEK7     VARCHAR(35),
    C_YEDEK8     CHAR(1) DEFAULT 'Y', -- How a configuration is described: 'K', 'A' or 'Y'.

    -- Captions of the user's own fields
    BASLIK1      VARCHAR(50),
    BASLIK2      VARCHAR(50),
    BASLIK3      VARCHAR(50),
    BASLIK4      VARCHAR(50),
    BASLIK5      VARCHAR(50),
    BASLIK6      VARCHAR(50),
    BASLIK7      VARCHAR(50),
    BASLIK8      VARCHAR(50),
    BASLIK9      VARCHAR(50),
    BASLIK10     VARCHAR(50),
    BASLIK11     VARCHAR(50),
    BASLIK12     VARCHAR(50),
    BASLIK13     VARCHAR(50),
    BASLIK14     VARCHAR(50),
    BASLIK15     VARCHAR(50),
    BASLIK16     VARCHAR(50),
    CONSTRAINT TBLSTOKPARAM_PK PRIMARY KEY (ISLETME_KODU)
)
GO
-- The current-account parameters of a plant.
CREATE TABLE TBLCARIPARAM (
    ISLETME_KODU SMALLINT NOT NULL,
    C_YEDEK1     INT DEFAULT 0,
    C_YEDEK3     CHAR(1) DEFAULT 'H', -- The condition script runs.
    C_YEDEK4     CHAR(1) DEFAULT 'H', -- Also for a line without an additional condition.
    CONSTRAINT TBLCARIPARAM_PK PRIMARY KEY (ISLETME_KODU)
)
GO
-- Accounts that replace others in the postings of one transaction type. -1 is every plant or branch.
CREATE TABLE TBLHESKODESLES (
    ISLETME_KODU SMALLINT NOT NULL,
    SUBE_KODU    SMALLINT NOT NULL,
    ISLEMTIPI    VARCHAR(8) NOT NULL,
    KAYNAKHESKOD VARCHAR(35) NOT NULL,
    HEDEFHESKOD  VARCHAR(35) NOT NULL,
    CONSTRAINT TBLHESKODESLES_PK PRIMARY KEY (ISLETME_KODU, SUBE_KODU, ISLEMTIPI, KAYNAKHESKOD)
)
GO
