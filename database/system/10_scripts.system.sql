-- The scripts that fill a form from a scanned 2-D code: one for the form, or one for a control of it.
CREATE TABLE KAVRINSCRIPT (
    RECID            INT IDENTITY(1, 1) NOT NULL,
    KAVRINURUNNO     INT NOT NULL,
    FORMADI          VARCHAR(255) NOT NULL,
    NESNEADI         VARCHAR(255),
    EVENTADI         VARCHAR(255),
    SCRIPTKOD        TEXT,
    DUZELTMEYAPANKUL VARCHAR(30),
    DUZELTMETARIHI   DATETIME,
    CONSTRAINT KAVRINSCRIPT_PK PRIMARY KEY (RECID)
)
GO
