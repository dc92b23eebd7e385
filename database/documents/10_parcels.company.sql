-- The contents of mixed parcels. A parcel's components come in the order in which they were entered.
CREATE TABLE TBLSTOKKOLI (
    INCKEYNO         INT IDENTITY NOT NULL,
    KOLISTOK_KODU    VARCHAR(35) NOT NULL,
    KOLIYAPKOD       VARCHAR(15),
    BILESENSTOK_KODU VARCHAR(35) NOT NULL,
    BILESENYAPKOD    VARCHAR(15),
    BILGIAMACLI      CHAR(1) DEFAULT 'H', -- This row and those after it make no lines.
    MIKTAR           FLOAT DEFAULT 0,
    MALFAZLASI       FLOAT DEFAULT 0,
    BILESENOZELFIYAT CHAR(1) DEFAULT 'H', -- Its price is ORAN percent of the parcel's.
    ORAN             FLOAT DEFAULT 0,
    PROJE_KODU       VARCHAR(15),
    BILESENISKONTO   CHAR(1) DEFAULT 'H', -- 'E': it takes no discounts.
    ISKORAN          FLOAT DEFAULT 0,
    KOLIKDV          CHAR(1) DEFAULT 'H', -- It takes the parcel's VAT rate.
    CONSTRAINT TBLSTOKKOLI_PK PRIMARY KEY (INCKEYNO)
)
GO
CREATE INDEX TBLSTOKKOLI_KOLI ON TBLSTOKKOLI (KOLISTOK_KODU)
GO
CREATE VIEW STOKKOLI AS SELECT * FROM TBLSTOKKOLI
GO
