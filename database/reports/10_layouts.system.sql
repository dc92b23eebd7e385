-- Layouts that users keep of a report, one row for each program, company, branch, report and user: the sheet's
-- layout (VERI) and the draft layout (TASLAK).
CREATE TABLE RAPFORDATA (
    SIRANO  INT IDENTITY(1, 1) NOT NULL,
    PRGNO   SMALLINT NOT NULL,
    SIRKET  VARCHAR(30) NOT NULL,
    SUBE    VARCHAR(10) NOT NULL,
    RAPNO   VARCHAR(255) NOT NULL,
    KULNO   SMALLINT NOT NULL,
    VERI    TEXT,
    TASLAK  TEXT,
    CONSTRAINT RAPFORDATA_PK PRIMARY KEY (SIRANO)
)
GO
