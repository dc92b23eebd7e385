-- The report template of each graphic layout: the file that holds it.
CREATE TABLE FASTREPORTDIZAYN (
    DIZAYNID INT NOT NULL,
    DOSYAADI VARCHAR(255),
    CONSTRAINT FASTREPORTDIZAYN_PK PRIMARY KEY (DIZAYNID)
)
GO
-- The views whose rows a graphic voucher layout gets as its datasets, each in the order given.
CREATE TABLE FASTREPORTDATA (
    DIZAYNID VARCHAR(10) NOT NULL,
    DATAVIEW VARCHAR(50) NOT NULL,
    ORDERBY  VARCHAR(100)
)
GO
