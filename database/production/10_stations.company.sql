-- The work stations where operations are done, with what an hour of each costs.
CREATE TABLE TBLISTASYON (
    ISTKODU         VARCHAR(15) NOT NULL,
    ISTISIM         VARCHAR(50),
    ISCILIK_MAL     FLOAT DEFAULT 0, -- Labour.
    GENELURETIM_MAL FLOAT DEFAULT 0, -- General production costs.
    CONSTRAINT TBLISTASYON_PK PRIMARY KEY (ISTKODU)
)
GO
