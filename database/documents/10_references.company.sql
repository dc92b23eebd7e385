-- The slips of the weighbridge.
CREATE TABLE TARTIMBLG (
    TARTIM_NO        INT NOT NULL,
    ILK              FLOAT DEFAULT 0, -- The first weight.
    SON              FLOAT DEFAULT 0,
    IRSALIYE_NO      VARCHAR(15),
    IRSALIYE_KESILDI CHAR(1) DEFAULT 'H', -- It has its dispatch note.
    CONSTRAINT TARTIMBLG_PK PRIMARY KEY (TARTIM_NO)
)
CREATE INDEX TARTIMBLG_IRSALIYE ON TARTIMBLG (IRSALIYE_NO)
GO
-- The materials of maintenance jobs, with the slip that issued them or the request that asks for them.
CREATE TABLE BKMSBISSTOKTRA (
    BELGENO    VARCHAR(15),
    DURUMU     SMALLINT DEFAULT 0,
    HAREKET_ID INT DEFAULT 0
)
CREATE INDEX BKMSBISSTOKTRA_BELGE ON BKMSBISSTOKTRA (BELGENO)
GO
