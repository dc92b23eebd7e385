-- What a document's first special code stands for.
CREATE TABLE OZELKOD1 (
    OZELKOD    CHAR(1) NOT NULL,
    ACIKLAMA   VARCHAR(50),
    HANGIFIYAT CHAR(1),     -- The digit of the price that its lines take.
    HESAP_KODU VARCHAR(35), -- Takes the place of the items' goods accounts.
    CONSTRAINT OZELKOD1_PK PRIMARY KEY (OZELKOD)
)
GO
-- A discount of one of these types is posted to the type's account.
CREATE TABLE ISKONTIP (
    ISKONTOTIP   INT NOT NULL,
    ACIKLAMA     VARCHAR(50),
    MUHASEBEKODU VARCHAR(35),
    CONSTRAINT ISKONTIP_PK PRIMARY KEY (ISKONTOTIP)
)
GO
