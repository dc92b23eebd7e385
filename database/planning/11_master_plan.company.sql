-- The master plan: what is to be made of each product on a day, for an order or for stock. A row is one product,
-- configuration, day and order; SIPKONT parts the lines of an order where the plan keeps them apart.
DECLARE @columns VARCHAR(MAX)
SET @columns = '
    TARIH            DATETIME NOT NULL,
    SIPNO            VARCHAR(15), -- Fifteen zeros for no order.
    MAMUL_KODU       VARCHAR(35) NOT NULL,
    YAPKOD           VARCHAR(15),
    SIPKONT          INT,
    MIKTAR           FLOAT DEFAULT 0,
    MUSSIPMIK        FLOAT DEFAULT 0, -- Ordered by the customers.
    MUSSIPBAK        FLOAT DEFAULT 0, -- Of that, still to deliver.
    MINSTOK          FLOAT DEFAULT 0,
    YEDEK            VARCHAR(35), -- The order line''s revision.
    PLANLAMA_ONCELIK INT DEFAULT 0, -- Rows are planned from the lowest.
    BAKIYE_KONTROL   CHAR(1) DEFAULT ''H'', -- The product''s own stock is netted.
    KAYITYAPANKUL    VARCHAR(12),
    KAYITTARIHI      DATETIME,
    DUZELTMEYAPANKUL VARCHAR(12),
    DUZELTMETARIHI   DATETIME'
EXEC ('CREATE TABLE TBLMRPPLAN (' + @columns + ')')
EXEC ('CREATE TABLE BCK_MRPPLAN (' + @columns + ')')
GO
CREATE INDEX TBLMRPPLAN_TARIH ON TBLMRPPLAN (TARIH, SIPNO, MAMUL_KODU)
GO
-- What the requirement plan reads of the planning parameters.
ALTER TABLE MRP2PARAM ADD RECETESIZSTKMGPAL        CHAR(1) -- Items without a recipe are planned too.
ALTER TABLE MRP2PARAM ADD SIPSATIRBAZINDAPLANLAMA  CHAR(1) -- Work orders are planned for each order line.
ALTER TABLE MRP2PARAM ADD SATICIMUSSIPSATIRBAZPLAN CHAR(1) -- Supplier orders are planned for each customer order line.
ALTER TABLE MRP2PARAM ADD CONSTRAINT DF_MRP2PARAM_RECETESIZSTKMGPAL DEFAULT 'H' FOR RECETESIZSTKMGPAL
ALTER TABLE MRP2PARAM ADD CONSTRAINT DF_MRP2PARAM_SIPSATIRBAZINDAPLANLAMA DEFAULT 'H' FOR SIPSATIRBAZINDAPLANLAMA
ALTER TABLE MRP2PARAM ADD CONSTRAINT DF_MRP2PARAM_SATICIMUSSIPSATIRBAZPLAN DEFAULT 'H' FOR SATICIMUSSIPSATIRBAZPLAN
GO
