-- What was collected for a cash invoice: in cash, or by one card.
CREATE TABLE TAHSILAT (
    INCKEYNO          INT IDENTITY(1, 1) NOT NULL,
    ENTEGREFKEY       VARCHAR(50) NOT NULL,
    SOZKODU           VARCHAR(15), -- NAKİT, or the code of a card contract.
    TAKSITSAY         INT DEFAULT 0,
    TUTAR             FLOAT DEFAULT 0,
    DOVTIP            INT DEFAULT 0,
    DOVTUTAR          FLOAT DEFAULT 0,
    KUR               FLOAT DEFAULT 0,
    CARIDOVTIP        INT DEFAULT 0,
    CARIDOVTUTAR      FLOAT DEFAULT 0,
    KARTNO            VARCHAR(100), -- Scrambled.
    KRTSOZMASINCKEYNO INT DEFAULT 0,
    KRTSOZTRAINCKEYNO INT DEFAULT 0,
    CRAPKOD1          VARCHAR(15),
    CRAPKOD2          VARCHAR(15),
    PROJE_KODU        VARCHAR(15),
    PLASIYER_KODU     VARCHAR(8),
    REFERANS_KODU     VARCHAR(15),
    UPDATE_KODU       CHAR(1) DEFAULT 'Y', -- NULL once it is posted, so a row that is only written is not.
    CONSTRAINT TAHSILAT_PK PRIMARY KEY (INCKEYNO)
)
CREATE INDEX TAHSILAT_BELGE ON TAHSILAT (ENTEGREFKEY)
GO
