-- The branches for which a record common to every branch does not hold. TABLENAME is "TBL" and the record's table.
CREATE TABLE TBLKODHARICHAR (
    TABLENAME VARCHAR(40) NOT NULL,
    KOD       VARCHAR(50) NOT NULL,
    SUBE_KODU SMALLINT NOT NULL,
    CONSTRAINT TBLKODHARICHAR_PK PRIMARY KEY (TABLENAME, KOD, SUBE_KODU)
)
GO
