-- What a user, or a group (a number below -1), may do in a program. 'E' grants.
CREATE TABLE TBLKULLANPROGP (
    SUBE_KODU    SMALLINT NOT NULL,
    KULLANICI_NO SMALLINT NOT NULL,
    MODUL_NO     SMALLINT NOT NULL,
    PROGRAM_NO   SMALLINT NOT NULL,
    SORGU        CHAR(1) DEFAULT 'H',
    KAYIT        CHAR(1) DEFAULT 'H',
    DUZELTME     CHAR(1) DEFAULT 'H',
    SILME        CHAR(1) DEFAULT 'H',
    YEDEK3       CHAR(1) DEFAULT 'H', -- Two extra rights; 'V' leaves one to the company's accounting switches.
    YEDEK4       CHAR(1) DEFAULT 'H',
    YEDEK5       DATETIME,            -- The first and the last day that may be written to.
    YEDEK6       DATETIME,
    CONSTRAINT TBLKULLANPROGP_PK PRIMARY KEY (SUBE_KODU, KULLANICI_NO, MODUL_NO, PROGRAM_NO)
)
GO
