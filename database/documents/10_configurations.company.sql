-- The configuration codes of flexible items.
CREATE TABLE ESNYAPMAS (
    YAPKOD        VARCHAR(15) NOT NULL,
    YAPACIK       VARCHAR(255),
    YPLNDRSTOKKOD VARCHAR(35), -- Its item. Under ESNEKYAP/ORTAK_YAPKOD a code without one serves every item.
    CONSTRAINT ESNYAPMAS_PK PRIMARY KEY (YAPKOD)
)
GO
-- The option values of the codes, by which reports choose among them.
CREATE TABLE ESNYAPMASOTR (
    RYAPKOD VARCHAR(15) NOT NULL
)
CREATE INDEX ESNYAPMASOTR_YAPKOD ON ESNYAPMASOTR (RYAPKOD)
GO
