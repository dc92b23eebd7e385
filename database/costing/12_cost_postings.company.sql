-- How the cost postings find their accounts.
ALTER TABLE MALIPRM ADD
    YEDEK10    CHAR(1) DEFAULT '1', -- Which account of an item's detail code a consumption credits.
    YEDEK11    CHAR(1) DEFAULT 'H', -- Semi-finished consumption and the four cost slots.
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
