-- The application's users, branch by branch. Names and passwords are kept only in their stored forms.
CREATE TABLE TBLKULLANP (
    SUBE_KODU         SMALLINT NOT NULL,
    KULLANICI_NO      SMALLINT NOT NULL,
    KULLANICI_ISIM    VARCHAR(50) NOT NULL,
    ISIM_SOYAD        VARCHAR(100),
    EMAIL             VARCHAR(255),
    CEPTEL            VARCHAR(20),

    -- What the user may do
    ADMINMI           CHAR(1) DEFAULT 'H',
    GRUPKODU          SMALLINT DEFAULT -1, -- Groups have numbers below -1.
    TRH_KILIT_BAS     DATETIME DEFAULT '19000102', -- The first and the last day that may be written to.
    TRH_KILIT_BIT     DATETIME DEFAULT '20991231',

    -- The password, and the eight before it
    SIFRE             VARCHAR(128),
    SIFRE1            VARCHAR(128),
    SIFRE2            VARCHAR(128),
    SIFRE3            VARCHAR(128),
    SIFRE4            VARCHAR(128),
    SIFRE5            VARCHAR(128),
    SIFRE6            VARCHAR(128),
    SIFRE7            VARCHAR(128),
    SIFRE8            VARCHAR(128),
    YENIYONTEM        CHAR(1) DEFAULT 'E', -- A salted hash, in place of the scrambled text.
    SIFRE_DEGIS       CHAR(1),             -- 'X': a change is demanded.
    YEDEK6            DATETIME,            -- Since when.
    EXPPERIOD         INT DEFAULT 0,       -- The days that a password lasts; 0 is for ever.
    ENSON_SIFRETAR    DATETIME,
    ENSON_SIFRESAAT   DATETIME,
    MAX_SIFRE_TAR     DATETIME,
    FORCECARD         TINYINT DEFAULT 0,

    -- Logins: the last, the failed ones and the lock that they led to
    ENSON_LOGINTAR    DATETIME,
    ENSON_LOGINSAAT   DATETIME,
    GSIZ_LOGIN_TARIHI DATETIME,
    GSIZ_LOGIN_SAATI  DATETIME,
    GSIZ_LOGIN_SAYISI INT DEFAULT 0,
    KILIT_TARIHI      DATETIME,
    KILIT_ZAMANI      DATETIME,
    CONSTRAINT TBLKULLANP_PK PRIMARY KEY (SUBE_KODU, KULLANICI_NO),
    CONSTRAINT TBLKULLANP_ISIM_UK UNIQUE (SUBE_KODU, KULLANICI_ISIM)
)
GO
