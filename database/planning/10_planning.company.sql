CREATE TABLE MRP2PARAM (
    ISEMRI_DENGELE  CHAR(1) DEFAULT 'H', -- Work orders are balanced against the run's proposals.
    SAT_SIP_DENGELE CHAR(1) DEFAULT 'H', -- Purchase orders are balanced against the run's proposals.
    MRPYAZILIM      SMALLINT DEFAULT 0 -- Planning is done; its recipe components then need an operation code.
)
GO
-- What a run has proposed for the purchase and work orders that exist.
CREATE TABLE TBLMRPSIPBELGELOG (
    MGPMAS_ID         VARCHAR(30) NOT NULL, -- The stamp of the run.
    SAT_SIP_SUBE_KODU SMALLINT,
    BELGENO           VARCHAR(15),
    SIPKONT           INT, -- NULL for a work order.
    ONERI             CHAR(1),
    AYRILAN_MIKTAR    FLOAT DEFAULT 0
)
CREATE INDEX TBLMRPSIPBELGELOG_BELGE ON TBLMRPSIPBELGELOG (MGPMAS_ID, BELGENO)
GO
