-- A run's planned orders: supplier orders 'S', requisitions 'T' and work orders 'I', and in the order-detail run the
-- stock 'D' that covers a need. TARIH is the loading date, SIPTAR the requirement's, TESTAR the delivery's and
-- HABERTAR the day to place the order; YUKLEGEC and HABERGEC say that those lie before the run's start. The TEPE
-- columns name the master plan's product and customer order that the row was split for. BCK_MRPSIP keeps a copy.
DECLARE @columns VARCHAR(MAX)
SET @columns = '
    ISLETME_KODU  SMALLINT NOT NULL DEFAULT ISNULL(CAST(SESSION_CONTEXT(N''ISLETME_KODU'') AS SMALLINT), 1),
    SIPNO         VARCHAR(15),
    TARIH         DATETIME,
    STOK_KODU     VARCHAR(35) NOT NULL,
    YAPKOD        VARCHAR(15),
    SIPMIK        FLOAT DEFAULT 0,
    SATICI_KODU   VARCHAR(15),
    OFLAG         CHAR(1), -- H for the general configuration code.
    SIP_ISEMRI    CHAR(1),
    SIPTAR        DATETIME,
    TESTAR        DATETIME,
    HABERTAR      DATETIME,
    YUKLEGEC      CHAR(1) DEFAULT ''H'',
    HABERGEC      CHAR(1) DEFAULT ''H'',
    TEPEMAM       VARCHAR(35),
    TEPEMAMYAPKOD VARCHAR(15),
    TEPETAR       DATETIME,
    TEPESIPNO     VARCHAR(15),
    TEPESIPKONT   INT DEFAULT 0'
EXEC ('CREATE TABLE TBLMRPSIP (INCKEYNO INT IDENTITY(1, 1) NOT NULL,' + @columns
      + ', CONSTRAINT TBLMRPSIP_PK PRIMARY KEY (INCKEYNO))')
EXEC ('CREATE TABLE BCK_MRPSIP (INCKEYNO INT,' + @columns + ')')
GO
CREATE INDEX TBLMRPSIP_STOK ON TBLMRPSIP (STOK_KODU, TARIH)
GO
-- A run's day balances: one row for each item, configuration and day.
CREATE TABLE MRP (
    INCKEYNO       INT IDENTITY(1, 1) NOT NULL,
    ISLETME_KODU   SMALLINT NOT NULL DEFAULT ISNULL(CAST(SESSION_CONTEXT(N'ISLETME_KODU') AS SMALLINT), 1),
    SIP_ISEMRI     CHAR(1),
    TARIH          DATETIME NOT NULL,
    STOK_KODU      VARCHAR(35) NOT NULL,
    YAPKOD         VARCHAR(15),
    URET_MIK       FLOAT DEFAULT 0, -- Required on the day.
    BRUT_GEREK     FLOAT DEFAULT 0, -- With the minimum stock, where that counts.
    BUGUN_GIRIS    FLOAT DEFAULT 0, -- All receipts planned for the day.
    BUGUNSIPGIRIS  FLOAT DEFAULT 0,
    BUGUNISEMGIRIS FLOAT DEFAULT 0,
    DEVSTOK        FLOAT DEFAULT 0, -- Carried into the day: stock, open supplier orders, requisitions, work orders.
    DEVSIP         FLOAT DEFAULT 0,
    DEVTALEP       FLOAT DEFAULT 0,
    DEVISEM        FLOAT DEFAULT 0,
    DEVIR_BAKIYE   FLOAT DEFAULT 0,
    ZOD_GEREK      FLOAT DEFAULT 0, -- What is still to be supplied.
    BUGUN_BAKIYE   FLOAT DEFAULT 0,
    OFLAG          CHAR(1),
    ACIKLAMA       VARCHAR(50),
    CONSTRAINT MRP_PK PRIMARY KEY (INCKEYNO)
)
CREATE INDEX MRP_STOK ON MRP (STOK_KODU, YAPKOD, TARIH)
GO
-- By which way each item came to be required on a day: its parent, and the master plan's product and customer order
-- above both. HATA is the day that the need had before it was moved to the run's start. BCK_MRP_DETAIL keeps a copy.
DECLARE @columns VARCHAR(MAX)
SET @columns = '
    ISLETME_KODU  SMALLINT NOT NULL DEFAULT ISNULL(CAST(SESSION_CONTEXT(N''ISLETME_KODU'') AS SMALLINT), 1),
    HAMKOD        VARCHAR(35) NOT NULL,
    HAMYAPKOD     VARCHAR(15),
    HAMTAR        DATETIME,
    MAMKOD        VARCHAR(35), -- Empty at the top.
    MAMYAPKOD     VARCHAR(15),
    MAMTAR        DATETIME,
    HAMMIK        FLOAT DEFAULT 0,
    MAMMIK        FLOAT DEFAULT 0,
    HATA          DATETIME,
    TEPEMAM       VARCHAR(35),
    TEPEMAMYAPKOD VARCHAR(15),
    TEPETAR       DATETIME,
    ISEMMIK       FLOAT DEFAULT 0, -- The receipts that this way caused.
    TEPESIPNO     VARCHAR(15),
    TEPESIPKONT   INT DEFAULT 0'
EXEC ('CREATE TABLE MRP_DETAIL (INCKEYNO INT IDENTITY(1, 1) NOT NULL,' + @columns
      + ', CONSTRAINT MRP_DETAIL_PK PRIMARY KEY (INCKEYNO))')
EXEC ('CREATE TABLE BCK_MRP_DETAIL (INCKEYNO INT,' + @columns + ')')
GO
CREATE INDEX MRP_DETAIL_HAM ON MRP_DETAIL (HAMKOD, HAMTAR)
GO
-- What the planning rows of an item read besides: how much one lead time brings, and whether the line is
-- subcontracted.
ALTER TABLE TBLCARISTOK ADD TEDARIK_MIKTARI FLOAT
ALTER TABLE TBLCARISTOK ADD FASON           CHAR(1)
ALTER TABLE TBLCARISTOK ADD CONSTRAINT DF_TBLCARISTOK_TEDARIK_MIKTARI DEFAULT 0 FOR TEDARIK_MIKTARI
ALTER TABLE TBLCARISTOK ADD CONSTRAINT DF_TBLCARISTOK_FASON DEFAULT 'H' FOR FASON
GO
