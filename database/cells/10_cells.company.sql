-- Goods that were placed into a warehouse cell (GC is G) or picked from it (C).
CREATE TABLE TBLDEPHAR (
    INCKEYNO      INT IDENTITY(1, 1) NOT NULL,
    STOKKODU      VARCHAR(35),
    YAPKOD        VARCHAR(15),
    HUCREKODU     VARCHAR(35),
    GC            CHAR(1),
    TARIH         DATETIME,
    HTUR          CHAR(1) DEFAULT 'B', -- A letter of ABCDE: B a normal movement, D a correction.
    NETMIKTAR     FLOAT DEFAULT 0,
    BRUTMIKTAR    FLOAT DEFAULT 0,
    DEPOHARFISNO  VARCHAR(15),
    STHARINC      INT DEFAULT 0, -- The INCKEYNO of its stock movement.
    F_YEDEK7      FLOAT DEFAULT 0, -- STHARINC as it was before an export dispatch note gathered that.
    KAYITYAPANKUL VARCHAR(12),
    KAYITTARIHI   DATETIME,
    CONSTRAINT TBLDEPHAR_PK PRIMARY KEY (INCKEYNO)
)
CREATE INDEX TBLDEPHAR_HAREKET ON TBLDEPHAR (STHARINC)
GO
-- The cells of a branch's warehouses.
CREATE TABLE TBLDEPMAS (
    HUCREKODU  VARCHAR(35) NOT NULL,
    SUBE_KODU  SMALLINT NOT NULL DEFAULT 0,
    DEPO_KODU  SMALLINT DEFAULT 0,
    HUCREGRKOD VARCHAR(15), -- Its cell group.
    CONSTRAINT TBLDEPMAS_PK PRIMARY KEY (HUCREKODU, SUBE_KODU)
)
GO
-- A cell group: the volume group of the goods its cells take, and how much of them a cell holds.
CREATE TABLE TBLDEPHACIMGRP (
    HUCREGRKOD VARCHAR(15) NOT NULL,
    HACIMGRKOD VARCHAR(35),
    KAPASITE   FLOAT DEFAULT 0,
    CONSTRAINT TBLDEPHACIMGRP_PK PRIMARY KEY (HUCREGRKOD)
)
GO
