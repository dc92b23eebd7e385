-- The warehouse-cell parameters of a branch.
CREATE TABLE TBLDEPPARAM (
    SUBE_KODU         SMALLINT NOT NULL,
    BRUTNET_TAKIBI    CHAR(1) DEFAULT 'H',
    SERIFATURADAMI    CHAR(1) DEFAULT 'H',
    IRSKAYIT_TUTSUN   CHAR(1) DEFAULT 'H',
    BAKIYEZORLANSIN   CHAR(1) DEFAULT 'H',
    KAPASITEKONTROLU  CHAR(1) DEFAULT 'H',
    URUNHACIMKONTROLU CHAR(1) DEFAULT 'H',
    HUCREMALGRUBUKONT CHAR(1) DEFAULT 'H',
    CONSTRAINT TBLDEPPARAM_PK PRIMARY KEY (SUBE_KODU)
)
GO
-- The production parameters of a plant.
CREATE TABLE TBLURMPAR (
    ISLETME_KODU       SMALLINT NOT NULL,
    DAT_ISEMRIBAKTAKIP CHAR(1) DEFAULT 'H', -- Transfers follow the balance of their work order.
    USK_ISEMRIBAKTAKIP CHAR(1) DEFAULT 'H', -- Production follows the balance of its work order.
    C_YEDEK1           CHAR(1) DEFAULT 'H', -- Production keeps balances and checks negative ones.
    C_YEDEK8           CHAR(1) DEFAULT 'H', -- Recipe scrap is a rate, and the product's scrap is deducted.
    MIKDEFALAN         CHAR(1) DEFAULT 'H', -- Which item dimension gives a recipe line its quantity: '1' to '8'.
    FAZLAURORAN        FLOAT DEFAULT 0, -- Over-production allowed, in percent.
    MAL_CINS1          CHAR(1) DEFAULT 'G', -- The cost kinds of production lines, first and second.
    MAL_CINS2          CHAR(1) DEFAULT 'G',
    MALIYET_ALISFIAT1  CHAR(1) DEFAULT 'H', -- Failing both, the purchase price.
    C_YEDEK3           CHAR(1) DEFAULT 'H', -- The first production slip of a prefix ends in 1, not 0.
    REC_SAKLA          CHAR(1) DEFAULT 'H', -- Work orders keep their own copy of their recipe.
    REC_TEKSEVIYE_SAKLA CHAR(1) DEFAULT 'H', -- That copy is one level: what is made on the way is flattened into it.
    CONSTRAINT TBLURMPAR_PK PRIMARY KEY (ISLETME_KODU)
)
GO
-- The customer-relations parameters of a plant.
CREATE TABLE TBLCRMPARAM (
    ISLETME_KODU     SMALLINT NOT NULL,
    SIPSATAKTOLUS    CHAR(1) DEFAULT 'H', -- A new sales order gets a sales activity.
    TEKSATAKTOLUS    CHAR(1) DEFAULT 'H', -- A new sales offer does.
    SKYKODSERIVAR    CHAR(1) DEFAULT 'H', -- Complaints are numbered automatically.
    SKYSERI          VARCHAR(15),
    SKYDURUMONDEGER  VARCHAR(15),
    CONSTRAINT TBLCRMPARAM_PK PRIMARY KEY (ISLETME_KODU)
)
GO
