-- The lines of bills of materials: components ('B') and operations ('O') of a product and its configuration. A line
-- with GEC_FLAG 1 has been replaced by a revision and stands only for the set numbers before GEC_SON_SETNO.
CREATE TABLE TBLSTOKURM (
    INCKEYNO                  INT IDENTITY(1, 1) NOT NULL,
    MAMUL_KODU                VARCHAR(35) NOT NULL,
    MAMYAPKOD                 VARCHAR(15),
    HAM_KODU                  VARCHAR(35) NOT NULL,
    HAMYAPKOD                 VARCHAR(15),
    MIKTAR                    FLOAT DEFAULT 0, -- Per formula total of the product.
    STOK_MALIYET              CHAR(1) DEFAULT 'S', -- 'M' keeps the line off the production-end slip.
    MIKTARSABITLE             CHAR(1) DEFAULT 'H', -- The quantity does not grow with what is produced.
    KAYIT_TARIHI              DATETIME,
    GECERLILIK_TARIHI         DATETIME,
    GEC_SON_BILESEN           VARCHAR(35),
    GECSONBILYAPKOD           VARCHAR(15),
    GEC_SON_MIKTAR            FLOAT,
    GEC_FLAG                  SMALLINT DEFAULT 0,
    BASLANGIC_TARIHI          DATETIME,
    D_YEDEK1                  DATETIME,
    D_YEDEK2                  DATETIME,
    S_YEDEK1                  VARCHAR(35),
    S_YEDEK2                  VARCHAR(35),
    S_YEDEK3                  VARCHAR(35),
    S_YEDEK4                  VARCHAR(35),
    F_YEDEK1                  FLOAT DEFAULT 0, -- Scrap, as a rate or, from 1 on, a quantity.
    F_YEDEK2                  FLOAT DEFAULT 0, -- Fixed scrap.
    I_YEDEK1                  INT,
    I_YEDEK2                  INT,
    B_YEDEK1                  TINYINT,
    B_YEDEK2                  TINYINT,
    C_YEDEK1                  CHAR(1) DEFAULT 'H', -- The run's priority may choose among the alternatives.
    C_YEDEK2                  CHAR(1) DEFAULT 'H',
    SETNO                     VARCHAR(8),
    GEC_SON_SETNO             VARCHAR(8),
    GEC_SON_DURUM             CHAR(1),
    OPR_BIL                   CHAR(1) DEFAULT 'B',
    OPNO                      VARCHAR(4),
    ACIKLAMA                  VARCHAR(50),
    OPMIK                     FLOAT,
    ISTKODU                   VARCHAR(15),
    SETUPSURE                 FLOAT,
    URETSURE                  FLOAT,
    GECISSURE                 FLOAT,
    OVERLAPMIK                FLOAT,
    ISCILIKMAL                FLOAT,
    DIGERMAL                  FLOAT,
    GENELMAL                  FLOAT,
    OPERASYON_UAK             CHAR(1) DEFAULT 'H',
    SON_OPERASYON             CHAR(1) DEFAULT 'H',
    ONCELIK                   SMALLINT DEFAULT 0,
    PLANLAMA_ORANI            FLOAT DEFAULT 0,
    ALTERNATIF_POLITIKASI_DAT CHAR(1) DEFAULT 'H',
    ALTERNATIF_POLITIKASI_ACF CHAR(1) DEFAULT 'H',
    ALTERNATIF_POLITIKASI_USK CHAR(1) DEFAULT 'H',
    ALTERNATIF_POLITIKASI_MRP CHAR(1) DEFAULT 'H',
    SARFEDILEN_MAMUL          VARCHAR(35), -- In a fictitious product, the product that the line is consumed for.
    OPKODU                    VARCHAR(15),
    ISTASYON_KAPASITE         FLOAT,
    KAYITYAPANKUL             VARCHAR(12),
    KAYITTARIHI               DATETIME,
    DUZELTMEYAPANKUL          VARCHAR(12),
    DUZELTMETARIHI            DATETIME,
    CONSTRAINT TBLSTOKURM_PK PRIMARY KEY (INCKEYNO)
)
CREATE INDEX TBLSTOKURM_MAMUL ON TBLSTOKURM (MAMUL_KODU, MAMYAPKOD)
GO
-- A work order's own copy of its product's recipe, every level of it. UST_RECETE_ID is the INCKEYNO of the line whose
-- component the row belongs to, 0 on the top level.
CREATE TABLE TBLISEMRIREC (
    INCKEYNO                  INT IDENTITY(1, 1) NOT NULL,
    ISEMRINO                  VARCHAR(15) NOT NULL,
    UST_RECETE_ID             INT NOT NULL DEFAULT 0,
    PROJE_KODU                VARCHAR(15),
    MAMUL_KODU                VARCHAR(35) NOT NULL,
    MAMYAPKOD                 VARCHAR(15),
    HAM_KODU                  VARCHAR(35) NOT NULL,
    HAMYAPKOD                 VARCHAR(15),
    MIKTAR                    FLOAT DEFAULT 0,
    STOK_MALIYET              CHAR(1) DEFAULT 'S',
    MIKTARSABITLE             CHAR(1) DEFAULT 'H',
    KAYIT_TARIHI              DATETIME,
    GECERLILIK_TARIHI         DATETIME,
    GEC_SON_BILESEN           VARCHAR(35),
    GECSONBILYAPKOD           VARCHAR(15),
    GEC_SON_MIKTAR            FLOAT,
    GEC_FLAG                  SMALLINT DEFAULT 0,
    F_YEDEK1                  FLOAT DEFAULT 0,
    F_YEDEK2                  FLOAT DEFAULT 0,
    C_YEDEK1                  CHAR(1) DEFAULT 'H',
    C_YEDEK2                  CHAR(1) DEFAULT 'H',
    GEC_SON_SETNO             VARCHAR(8),
    GEC_SON_DURUM             CHAR(1),
    OPR_BIL                   CHAR(1) DEFAULT 'B',
    OPNO                      VARCHAR(4),
    ACIKLAMA                  VARCHAR(50),
    OPMIK                     FLOAT,
    ISTKODU                   VARCHAR(15),
    SETUPSURE                 FLOAT,
    URETSURE                  FLOAT,
    GECISSURE                 FLOAT,
    OVERLAPMIK                FLOAT,
    ISCILIKMAL                FLOAT,
    DIGERMAL                  FLOAT,
    GENELMAL                  FLOAT,
    OPERASYON_UAK             CHAR(1) DEFAULT 'H',
    SON_OPERASYON             CHAR(1) DEFAULT 'H',
    ONCELIK                   SMALLINT DEFAULT 0,
    PLANLAMA_ORANI            FLOAT DEFAULT 0,
    ALTERNATIF_POLITIKASI_DAT CHAR(1) DEFAULT 'H',
    ALTERNATIF_POLITIKASI_ACF CHAR(1) DEFAULT 'H',
    ALTERNATIF_POLITIKASI_USK CHAR(1) DEFAULT 'H',
    ALTERNATIF_POLITIKASI_MRP CHAR(1) DEFAULT 'H',
    SARFEDILEN_MAMUL          VARCHAR(35),
    OPKODU                    VARCHAR(15),
    ISTASYON_KAPASITE         FLOAT,
    CONSTRAINT TBLISEMRIREC_PK PRIMARY KEY (INCKEYNO)
)
CREATE INDEX TBLISEMRIREC_ISEMRI ON TBLISEMRIREC (ISEMRINO)
GO
-- What production needs to know of an item in a configuration: whether it is a product or a component, whether it is
-- produced on its own when consumed, its warehouse and its serial numbers.
CREATE TABLE TBLESNSTMAS (
    STOKKODU        VARCHAR(35) NOT NULL,
    YAPKOD          VARCHAR(15),
    OTOREC          CHAR(1) DEFAULT 'H', -- Produced automatically when consumed.
    MAMULMU         CHAR(1) DEFAULT 'H', -- It has a bill of materials.
    BILESENMI       CHAR(1) DEFAULT 'H', -- It is a component of one.
    ESKIBILESENMI   CHAR(1) DEFAULT 'H', -- It was, before a revision.
    XFORMUL_TOPLAMI FLOAT, -- The quantity its bill of materials makes.
    XURET_OLCU_BR   TINYINT DEFAULT 1, -- Which of its units it is produced in.
    DEPO_KODU       SMALLINT DEFAULT 0,
    CIKIS_SERI      CHAR(1) DEFAULT 'H',
    GIRIS_SERI      CHAR(1) DEFAULT 'H',
    SERI_GIR_OT     CHAR(1) DEFAULT 'H'
)
CREATE UNIQUE INDEX TBLESNSTMAS_KEY ON TBLESNSTMAS (STOKKODU, YAPKOD)
GO
CREATE TABLE TBLOPERATIONS_KATALOG (
    OPKODU     VARCHAR(15) NOT NULL,
    OPISIM     VARCHAR(50),
    ACIKLAMA   VARCHAR(50),
    ISTKODU    VARCHAR(15),
    SETUPSURE  FLOAT DEFAULT 0,
    PRODSURE   FLOAT DEFAULT 0,
    GECISSURE  FLOAT DEFAULT 0,
    OVERLAPMIK FLOAT DEFAULT 0,
    OPMIK      FLOAT DEFAULT 1,
    CONSTRAINT TBLOPERATIONS_KATALOG_PK PRIMARY KEY (OPKODU)
)
GO
-- Alternatives of a component. A row without product or operation serves every product or operation.
CREATE TABLE TBLSTOKURMALT (
    INCKEYNO          INT IDENTITY(1, 1) NOT NULL,
    MAMULKODU         VARCHAR(35),
    MAMYAPKOD         VARCHAR(15),
    OPNO              VARCHAR(4),
    BILESENKODU       VARCHAR(35) NOT NULL,
    BILYAPKOD         VARCHAR(15),
    ALTKODU           VARCHAR(35) NOT NULL,
    ALTYAPKOD         VARCHAR(15),
    PLANLAMA_ORANI    FLOAT DEFAULT 0, -- Percent of the need.
    ONCELIK           SMALLINT DEFAULT 0, -- The smaller comes first.
    MIKTAR            FLOAT DEFAULT 1,
    MIKTAR_KAT_SABIT  CHAR(1) DEFAULT 'S', -- 'S': MIKTAR is per the line's quantity; 'K': per unit of the need.
    FIREMIKTAR        FLOAT DEFAULT 0,
    F_YEDEK7          FLOAT DEFAULT 0, -- Fixed scrap.
    MALIYET_KAT_SABIT CHAR(1) DEFAULT 'S',
    CONSTRAINT TBLSTOKURMALT_PK PRIMARY KEY (INCKEYNO)
)
CREATE INDEX TBLSTOKURMALT_BILESEN ON TBLSTOKURMALT (BILESENKODU)
GO
-- Revisions: a component replaced by another, in a revision number.
CREATE TABLE TBLBILDEG (
    INCKEYNO                      INT IDENTITY(1, 1) NOT NULL,
    REVNO                         VARCHAR(8) NOT NULL,
    MAMUL_KODU                    VARCHAR(35),
    MAMYAPKOD                     VARCHAR(15),
    OPNO                          VARCHAR(4),
    ESKIBIL                       VARCHAR(35) NOT NULL,
    ESKIBILYAPKOD                 VARCHAR(15),
    YENIBIL                       VARCHAR(35),
    YENIBILYAPKOD                 VARCHAR(15),
    YENIMIKTAR                    FLOAT DEFAULT 0,
    YENIMIKTARSABITLE             CHAR(1) DEFAULT 'H',
    YENIPLANLAMA_ORANI            FLOAT DEFAULT 0,
    YENIONCELIK                   SMALLINT DEFAULT 0,
    YENIDURUM                     CHAR(1), -- 'I': the component is taken out.
    YENIALTERNATIF_POLITIKASI_USK CHAR(1) DEFAULT 'H',
    YENIALTERNATIF_POLITIKASI_DAT CHAR(1) DEFAULT 'H',
    YENIALTERNATIF_POLITIKASI_ACF CHAR(1) DEFAULT 'H',
    YENIALTERNATIF_POLITIKASI_MRP CHAR(1) DEFAULT 'H',
    CONSTRAINT TBLBILDEG_PK PRIMARY KEY (INCKEYNO)
)
GO
-- How the lines of a revision number take over.
CREATE TABLE TBLSETNOTAR (
    REVNO                    VARCHAR(8) NOT NULL,
    REVIZYON_POLITIKASI_USK  CHAR(1) DEFAULT 'H',
    REVIZYON_POLITIKASI_MRP  CHAR(1) DEFAULT 'H',
    CONSTRAINT TBLSETNOTAR_PK PRIMARY KEY (REVNO)
)
GO
-- The revision numbers that a reflection number brings into force.
CREATE TABLE TBLREVYANSNO (
    REVNO      VARCHAR(8) NOT NULL,
    YANSITMANO VARCHAR(8),
    KULAMAC    CHAR(1), -- 'R' reflection by set number, 'P' revision number.
    YEDEK1     VARCHAR(15),
    CONSTRAINT TBLREVYANSNO_PK PRIMARY KEY (REVNO)
)
GO
-- The branches (SUBEDEPO 0) and warehouses that take part in production.
CREATE TABLE TBLURMSUBEDEPO (
    SUBEDEPO SMALLINT NOT NULL,
    SDKOD    SMALLINT NOT NULL,
    CONSTRAINT TBLURMSUBEDEPO_PK PRIMARY KEY (SUBEDEPO, SDKOD)
)
GO
-- Stock reserved for a work order.
CREATE TABLE TBLISEMRIREZERVESTOK (
    INCKEYNO  INT IDENTITY(1, 1) NOT NULL,
    ISEMRINO  VARCHAR(15) NOT NULL,
    STOK_KODU VARCHAR(35) NOT NULL,
    YAPKOD    VARCHAR(15),
    GIR_DEPO  SMALLINT NOT NULL,
    MIKTAR    FLOAT DEFAULT 0,
    CONSTRAINT TBLISEMRIREZERVESTOK_PK PRIMARY KEY (INCKEYNO)
)
CREATE INDEX TBLISEMRIREZERVESTOK_ISEMRI ON TBLISEMRIREZERVESTOK (ISEMRINO, STOK_KODU)
GO
-- What a work order holds of each component in each warehouse, and what it has used.
CREATE TABLE TBLISEMRISTOKBAKIYE (
    INCKEYNO       INT IDENTITY(1, 1) NOT NULL,
    ISEMRINO       VARCHAR(15) NOT NULL,
    STOK_KODU      VARCHAR(35) NOT NULL,
    YAPKOD         VARCHAR(15),
    DEPO_KODU      SMALLINT NOT NULL,
    REZERVE_MIKTAR FLOAT DEFAULT 0,
    YOLDAKI_MIKTAR FLOAT DEFAULT 0, -- On its way to the warehouse.
    URETIM_MIKTARI FLOAT DEFAULT 0, -- Consumed by production.
    CIKIS_MIKTARI  FLOAT DEFAULT 0, -- Issued otherwise.
    CONSTRAINT TBLISEMRISTOKBAKIYE_PK PRIMARY KEY (INCKEYNO)
)
CREATE INDEX TBLISEMRISTOKBAKIYE_ISEMRI ON TBLISEMRISTOKBAKIYE (ISEMRINO, STOK_KODU)
GO
