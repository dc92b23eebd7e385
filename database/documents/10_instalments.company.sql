-- The payment plan of a document of any kind.
CREATE TABLE FATUVADE (
    SUBE_KODU        SMALLINT NOT NULL,
    FKOD             CHAR(1) NOT NULL, -- The code of the kind.
    FATIRSNO         VARCHAR(15) NOT NULL,
    CKOD             VARCHAR(15),
    SIRANO           INT NOT NULL,
    ODEMEGUNU        SMALLINT DEFAULT 0,
    ORAN             FLOAT DEFAULT 0, -- Its part of the whole, from 0 to 1.
    TUTAR            FLOAT DEFAULT 0,
    RAPOR_KODU       VARCHAR(8),
    PROJE_KODU       VARCHAR(15),
    F_YEDEK1         FLOAT DEFAULT 0 -- The amount in the document's currency.
)
CREATE INDEX FATUVADE_BELGE ON FATUVADE (FATIRSNO, FKOD, CKOD, SIRANO)
GO
