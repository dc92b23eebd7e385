-- The last open-recipe analysis of each branch: for every product of its range, a head row (SEVIYE 0) and a row for
-- each component at every level, with the quantity that one of the product takes.
CREATE TABLE TBLACIKREC (
    ISLETME_KODU   SMALLINT NOT NULL,
    SUBE_KODU      SMALLINT NOT NULL,
    ANAMAMUL_KODU  VARCHAR(35) NOT NULL,
    ANAMAMULYAPKOD VARCHAR(15),
    SEVIYE         INT NOT NULL,
    SIRA           INT NOT NULL, -- From 1 within the analysed product.
    RECETEMIKTAR   FLOAT DEFAULT 0,
    MAMUL_KODU     VARCHAR(35), -- The direct parent.
    MAMULYAPKOD    VARCHAR(15),
    HAM_KODU       VARCHAR(35),
    HAMYAPKOD      VARCHAR(15),
    KAYIT_TARIHI   DATETIME,
    GEC_FLAG       SMALLINT DEFAULT 0,
    SETNO          VARCHAR(25),
    OPNO           VARCHAR(8)
)
CREATE INDEX TBLACIKREC_URUN ON TBLACIKREC (ISLETME_KODU, SUBE_KODU, ANAMAMUL_KODU, SIRA)
GO
