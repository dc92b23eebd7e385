-- The currencies and inflation indexes of all companies. Number 0, which has no row, is the local currency.
CREATE TABLE KUR (
    SIRA       INT IDENTITY(1, 1) NOT NULL,
    BIRIM      SMALLINT DEFAULT 1, -- A rate is the price of so many units.
    ISIM       VARCHAR(50),
    KAVRINSIRA INT DEFAULT 0, -- Its number at the rate service.
    CONSTRAINT KUR_PK PRIMARY KEY (SIRA)
)
GO
-- The daily rates, for companies of the years up to 2004.
CREATE TABLE DOVIZ (
    SIRA      INT NOT NULL,
    TARIH     DATETIME NOT NULL,
    DOV_ALIS  FLOAT DEFAULT 0,
    DOV_SATIS FLOAT DEFAULT 0,
    EFF_ALIS  FLOAT DEFAULT 0,
    EFF_SATIS FLOAT DEFAULT 0,
    S_YEDEK1  VARCHAR(35),
    F_YEDEK1  FLOAT DEFAULT 0,
    F_YEDEK2  FLOAT DEFAULT 0,
    I_YEDEK1  INT DEFAULT 0,
    CONSTRAINT DOVIZ_PK PRIMARY KEY (SIRA, TARIH)
)
GO
-- The same in the new lira, for all later ones.
CREATE TABLE YTLDOVIZ (
    SIRA      INT NOT NULL,
    TARIH     DATETIME NOT NULL,
    DOV_ALIS  FLOAT DEFAULT 0,
    DOV_SATIS FLOAT DEFAULT 0,
    EFF_ALIS  FLOAT DEFAULT 0,
    EFF_SATIS FLOAT DEFAULT 0,
    S_YEDEK1  VARCHAR(35),
    F_YEDEK1  FLOAT DEFAULT 0,
    F_YEDEK2  FLOAT DEFAULT 0,
    I_YEDEK1  INT DEFAULT 0,
    CONSTRAINT YTLDOVIZ_PK PRIMARY KEY (SIRA, TARIH)
)
GO
