-- The counters of generated serial numbers, one for each beginning of a number, whatever else the number holds.
CREATE TABLE SERINUM (
    SUBE_KODU SMALLINT NOT NULL DEFAULT 0, -- Where the counter was started.
    BASLANGIC VARCHAR(15) NOT NULL,
    ARTAN     INT NOT NULL DEFAULT 0, -- The last number given.
    CONSTRAINT SERINUM_PK PRIMARY KEY (BASLANGIC)
)
GO
