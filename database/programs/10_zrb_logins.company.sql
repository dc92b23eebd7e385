-- How a plant and branch log in to the ZRB package. -1 is every plant or branch; the most specific row holds.
CREATE TABLE ZRBBAGLANTI (
    ISLETME_KODU SMALLINT NOT NULL DEFAULT -1,
    SUBE_KODU    SMALLINT NOT NULL DEFAULT -1,
    ZRBSIRKETADI VARCHAR(50) NOT NULL,
    ORTAKBAG     TINYINT NOT NULL DEFAULT 0, -- 1: everyone uses the scrambled name and password below.
    ZRBKULADI    VARCHAR(50),
    ZRBKULSIFRE  VARCHAR(255),
    CONSTRAINT ZRBBAGLANTI_PK PRIMARY KEY (ISLETME_KODU, SUBE_KODU)
)
GO
