-- The custom parameters of a package. A feature switch is on when its row exists, whatever its value.
CREATE TABLE PRGOZELPRM (
    PAKETNO TINYINT NOT NULL DEFAULT 0,
    GRUPKOD VARCHAR(49) NOT NULL,
    ANAHTAR VARCHAR(49) NOT NULL,
    DEGER   VARCHAR(254),
    CONSTRAINT PRGOZELPRM_PK PRIMARY KEY (PAKETNO, GRUPKOD, ANAHTAR)
)
GO
