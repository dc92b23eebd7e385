-- PAY / PAYDA of the VAT is withheld under the code.
CREATE TABLE TEVKIFATKOD (
    OZELKOD          VARCHAR(8) NOT NULL,
    PAY              INT DEFAULT 0,
    PAYDA            INT DEFAULT 0,
    ALIS_HESAP_KODU  VARCHAR(35),
    SATIS_HESAP_KODU VARCHAR(35),
    D_YEDEK7         DATETIME, -- The first day on which it no longer applies.
    CONSTRAINT TEVKIFATKOD_PK PRIMARY KEY (OZELKOD)
)
GO
