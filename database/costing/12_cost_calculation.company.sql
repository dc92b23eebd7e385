-- The rest of a cost row: the month's quantities and sales, the returns, the expenses with their shares and the unit
-- cost, each amount with its twin in the second currency.
ALTER TABLE TBLMALIYET ADD
    YEDEK3          FLOAT DEFAULT 0, -- The quantity made by subcontractors.
    YEDEK4          FLOAT DEFAULT 0, -- The returns at their cost.
    YEDEK5          FLOAT DEFAULT 0, -- The same in the second currency.
    YEDEK6          FLOAT DEFAULT 0, -- The returned quantity.
    YEDEK7          FLOAT DEFAULT 0, -- The waste, in the second quantity.
    YEDEK11         TINYINT DEFAULT 1, -- The unit that the group is costed in.
    SATIS_TUT       FLOAT DEFAULT 0,
    CURSATIS_TUT    FLOAT DEFAULT 0,
    EXPSATISMIK     FLOAT DEFAULT 0,
    EXPSATISTUT     FLOAT DEFAULT 0,
    CUREXPSATISTUT  FLOAT DEFAULT 0,
    IADETUT         FLOAT DEFAULT 0,
    CURIADETUT      FLOAT DEFAULT 0,
    ORTSFIAT        FLOAT DEFAULT 0,
    CURORTSFIAT     FLOAT DEFAULT 0,
    HAMMIK          FLOAT DEFAULT 0,
    HAMYUZ          FLOAT DEFAULT 0,
    AMBYUZ          FLOAT DEFAULT 0,
    HAMORAN         FLOAT DEFAULT 0,
    CURHAMORAN      FLOAT DEFAULT 0,
    ISCILIK         FLOAT DEFAULT 0,
    CURISCILIK      FLOAT DEFAULT 0,
    ISCYUZ          FLOAT DEFAULT 0,
    ISCILIK2        FLOAT DEFAULT 0,
    CURISCILIK2     FLOAT DEFAULT 0,
    ENERJI          FLOAT DEFAULT 0,
    CURENERJI       FLOAT DEFAULT 0,
    ENERJIYUZ       FLOAT DEFAULT 0,
    AMORTISMAN      FLOAT DEFAULT 0,
    CURAMORTISMAN   FLOAT DEFAULT 0,
    AMORYUZ         FLOAT DEFAULT 0,
    YARDSER         FLOAT DEFAULT 0,
    CURYARDSER      FLOAT DEFAULT 0,
    YARDSERYUZ      FLOAT DEFAULT 0,
    YEDEKP          FLOAT DEFAULT 0,
    CURYEDEKP       FLOAT DEFAULT 0,
    YEDEKPYUZ       FLOAT DEFAULT 0,
    MALGIDER1_YUZ   FLOAT DEFAULT 0,
    MALGIDER2_YUZ   FLOAT DEFAULT 0,
    MALGIDER3_YUZ   FLOAT DEFAULT 0,
    MALGIDER4_YUZ   FLOAT DEFAULT 0,
    MALGIDER5_YUZ   FLOAT DEFAULT 0,
    MASRAFYUZ       FLOAT DEFAULT 0,
    MALFIAT         FLOAT DEFAULT 0,
    CURMALFIAT      FLOAT DEFAULT 0
GO
-- How a main group is costed: its by-products, its consumption, its expense accounts and the key that spreads each.
ALTER TABLE MALIANAG ADD
    YEDEK7               VARCHAR(2), -- How many months back a return takes its cost from, in hexadecimal.
    YEDEK8               CHAR(1) DEFAULT 'H', -- The group has by-products.
    HAMMAD_SARF_ANAGR    CHAR(1) DEFAULT 'H', -- Consumption is booked to the group as a whole.
    REFKOD               VARCHAR(15),
    HAMMADDEDAGITANAH    CHAR(1),
    AMBDAGITANAH         CHAR(1),
    ISCI1KOD             VARCHAR(35),
    ISCI2KOD             VARCHAR(35),
    ISCIDAGITANAH        CHAR(1),
    ENERJI1KOD           VARCHAR(35),
    ENERJI2KOD           VARCHAR(35),
    ENERDAGITANAH        CHAR(1),
    AMORTISMAN1KOD       VARCHAR(35),
    AMORTISMAN2KOD       VARCHAR(35),
    AMORTDAGITANAH       CHAR(1),
    YARDSER1KOD          VARCHAR(35),
    YARDSER2KOD          VARCHAR(35),
    YARDSERDAGITANAH     CHAR(1),
    YEDPARCA1KOD         VARCHAR(35),
    YEDPARCA2KOD         VARCHAR(35),
    YEDPARDAGITANAH      CHAR(1),
    MALGIDER1_1KOD       VARCHAR(35),
    MALGIDER1_2KOD       VARCHAR(35),
    MALGIDER1_DAGITANAH  CHAR(1),
    MALGIDER2_1KOD       VARCHAR(35),
    MALGIDER2_2KOD       VARCHAR(35),
    MALGIDER2_DAGITANAH  CHAR(1),
    MALGIDER3_1KOD       VARCHAR(35),
    MALGIDER3_2KOD       VARCHAR(35),
    MALGIDER3_DAGITANAH  CHAR(1),
    MALGIDER4_1KOD       VARCHAR(35),
    MALGIDER4_2KOD       VARCHAR(35),
    MALGIDER4_DAGITANAH  CHAR(1),
    MALGIDER5_1KOD       VARCHAR(35),
    MALGIDER5_2KOD       VARCHAR(35),
    MALGIDER5_DAGITANAH  CHAR(1)
GO
-- The order in which the main groups are costed, and how.
ALTER TABLE MALISIRA ADD
    SIRANO            INT DEFAULT 0,
    SAFHAADEDI        SMALLINT DEFAULT 1,
    DEPO              SMALLINT DEFAULT 0 -- The one warehouse whose consumption counts; 0 is all.
GO
-- What else the cost calculation reads of the cost parameters.
ALTER TABLE MALIPRM ADD
    YEDEK4     SMALLINT DEFAULT 0, -- 1: the second quantity of a production receipt is its waste.
    YEDEK12    CHAR(1) DEFAULT 'H', -- Export sales are counted apart.
    BRIM_ORAN  CHAR(1) DEFAULT 'H', -- A unit standard is a cost code's share itself.
    STOKMUHKOD VARCHAR(35), -- The accounts of the warehouse cost.
    SADECE710  CHAR(1) DEFAULT 'H' -- Transfers and cost prices take the unit cost, not the average.
GO
