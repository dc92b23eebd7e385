-- What the posting passes of the cost-accounting run read besides the cost rows' quantities.
ALTER TABLE TBLMALIYET ADD
    ISCILIK       FLOAT DEFAULT 0, -- All labour; ISCILIK2 is the part of it that is posted apart.
    CURISCILIK    FLOAT DEFAULT 0,
    ISCILIK2      FLOAT DEFAULT 0,
    CURISCILIK2   FLOAT DEFAULT 0,
    ENERJI        FLOAT DEFAULT 0,
    CURENERJI     FLOAT DEFAULT 0,
    AMORTISMAN    FLOAT DEFAULT 0,
    CURAMORTISMAN FLOAT DEFAULT 0,
    YARDSER       FLOAT DEFAULT 0,
    CURYARDSER    FLOAT DEFAULT 0,
    YEDEKP        FLOAT DEFAULT 0,
    CURYEDEKP     FLOAT DEFAULT 0,
    ORTSFIAT      FLOAT DEFAULT 0, -- The unit value of a by-product.
    CURORTSFIAT   FLOAT DEFAULT 0,
    MALFIAT       FLOAT DEFAULT 0, -- The standard unit cost, on the standard row.
    CURMALFIAT    FLOAT DEFAULT 0,
    EXPSATISMIK   FLOAT DEFAULT 0, -- The part of SATIS_MIK that was exported.
    YEDEK4        FLOAT DEFAULT 0, -- The cost of the sales returns, in both currencies, and their quantity.
    YEDEK5        FLOAT DEFAULT 0,
    YEDEK6        FLOAT DEFAULT 0
GO
ALTER TABLE MALISIRA ADD SIRANO INT DEFAULT 0 -- The order in which the main groups are costed and posted.
GO
ALTER TABLE MALIANAG ADD
    REFKOD VARCHAR(15), -- The reference code of the main group's ledger lines.
    YEDEK8 CHAR(1) DEFAULT 'H' -- The main group has by-products.
GO
-- How the cost postings find their accounts.
ALTER TABLE MALIPRM ADD
    YEDEK10    CHAR(1) DEFAULT '1', -- Which account of an item's detail code a consumption credits.
    YEDEK11    CHAR(1) DEFAULT 'H', -- Semi-finished consumption and the four cost slots.
    YEDEK12    CHAR(1) DEFAULT 'H', -- Export sales are posted apart.
    Sadece710  CHAR(1) DEFAULT 'H', -- The production line posts to 710 alone.
    X151Kod    VARCHAR(35),
    X151Detay  CHAR(1) DEFAULT 'H', -- Not 'H': the account comes from the item's detail code, X151DKod naming which.
    X151DKod   CHAR(1),
    X710Kod    VARCHAR(35),
    X710Detay  CHAR(1) DEFAULT 'H',
    X710DKod   CHAR(1),
    X711Kod    VARCHAR(35),
    X711Detay  CHAR(1) DEFAULT 'H',
    X711DKod   CHAR(1),
    X711Benzer CHAR(1) DEFAULT 'H' -- The 711 account is the 710 one with '1' as its third character.
GO
