-- The settings that scripts keep. A value is a number or a text, and the other column is NULL.
CREATE TABLE KAVRINREGISTRY (
    REGKEY       VARCHAR(600) NOT NULL,
    REGNAME      VARCHAR(255) NOT NULL,
    REGNUMBERVAL FLOAT,
    REGBLOBVAL   TEXT,
    CONSTRAINT KAVRINREGISTRY_PK PRIMARY KEY (REGKEY, REGNAME)
)
GO
