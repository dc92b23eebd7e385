-- Production-end records: a quantity of a product finished on a date into a warehouse, under a slip number. The slip's
-- movements in TBLSTHAR carry its number in FISNO, with STHAR_HTUR 'C'.
CREATE TABLE TBLSTOKURS (
    INCKEYNO             INT IDENTITY(1, 1) NOT NULL,
    SUBE_KODU            SMALLINT NOT NULL DEFAULT ISNULL(CAST(SESSION_CONTEXT(N'SUBE_KODU') AS SMALLINT), 0),
    URETSON_FISNO        VARCHAR(15) NOT NULL,
    URETSON_TARIH        DATETIME,
    URETSON_SIPNO        VARCHAR(15), -- The work order.
    URETSON_DEPO         SMALLINT DEFAULT 0, -- Where the product enters.
    URETSON_MAMUL        VARCHAR(35),
    YAPKOD               VARCHAR(15),
    URETSON_MIKTAR       FLOAT DEFAULT 0,
    MAMUL_OLCU_BIRIMI    TINYINT DEFAULT 0, -- The unit of the quantity: 0 the first, 1 the second, 2 the third.
    URETSON_MALY1        FLOAT DEFAULT 0, -- Surcharges on the cost, in percent.
    URETSON_MALY2        FLOAT DEFAULT 0,
    PROJE_KODU           VARCHAR(15),
    ACIKLAMA             VARCHAR(50),
    RECETE_TARIHI        DATETIME,
    SETNO                VARCHAR(8), -- The revision of the recipe.
    ONCELIK              INT DEFAULT 0, -- That of the alternatives.
    D_YEDEK1             DATETIME,
    D_YEDEK2             DATETIME,
    S_YEDEK1             VARCHAR(35), -- The extra fields of the sales order's line.
    S_YEDEK2             VARCHAR(35),
    S_YEDEK3             VARCHAR(35),
    S_YEDEK4             VARCHAR(35),
    F_YEDEK1             FLOAT DEFAULT 0, -- The product's scrap.
    F_YEDEK2             FLOAT DEFAULT 0, -- The quantity in the second unit.
    I_YEDEK1             SMALLINT DEFAULT 0, -- Where the components are consumed.
    I_YEDEK2             INT DEFAULT 0, -- The line of the sales order.
    B_YEDEK1             TINYINT DEFAULT 0,
    B_YEDEK2             TINYINT DEFAULT 0,
    C_YEDEK1             CHAR(1), -- X once the slip of the row is written.
    C_YEDEK2             CHAR(1),
    -- The options that the slip was made with
    KAYIT_EDILSIN        TINYINT DEFAULT 0,
    MALIYET_CARPILSIN    TINYINT DEFAULT 0,
    OTO_YMAM_STOK_KULLAN TINYINT DEFAULT 0,
    BAKIYE_DEPO          TINYINT DEFAULT 0,
    KAYITYAPANKUL        VARCHAR(12),
    KAYITTARIHI          DATETIME,
    DUZELTMEYAPANKUL     VARCHAR(12),
    DUZELTMETARIHI       DATETIME,
    CONSTRAINT TBLSTOKURS_PK PRIMARY KEY (INCKEYNO)
)
CREATE INDEX TBLSTOKURS_FIS ON TBLSTOKURS (URETSON_FISNO)
GO
