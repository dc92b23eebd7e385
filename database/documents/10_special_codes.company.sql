-- What each letter of a header's KOD2 means. PUAN marks a document that is paid in points.
CREATE TABLE OZELKOD2 (
    OZELKOD          CHAR(1) NOT NULL,
    ACIKLAMA         VARCHAR(50),
    CONSTRAINT OZELKOD2_PK PRIMARY KEY (OZELKOD)
)
GO
