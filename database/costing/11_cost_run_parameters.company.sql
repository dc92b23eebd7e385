-- What the cost-accounting run reads of the cost parameters.
ALTER TABLE MALIPRM ADD
    SNo         SMALLINT DEFAULT 0, -- The central warehouse, where the company has local warehouses.
    sdepokodu   SMALLINT DEFAULT 0, -- The cost warehouse.
    StokMaliyet CHAR(1) DEFAULT 'H', -- Warehouse costs are distributed.
    X151Yaz     CHAR(1) DEFAULT 'H', -- Consumption is posted by production line.
    YEDEK8      CHAR(1) DEFAULT 'H', -- The posting variant: 'H' or 'Y' detailed, else standard.
    YEDEK9      CHAR(1) DEFAULT 'H', -- A main group's consumption is distributed.
    YEDEK13     CHAR(1) DEFAULT 'H', -- Returns are priced at their cost.
    YEDEK14     CHAR(1) DEFAULT 'H', -- Transfers are priced at their cost.
    YEDEK15     CHAR(1) DEFAULT 'H', -- Movements of kind H count as purchases too.
    MALGIDER_1  VARCHAR(30), -- The names of the five cost elements.
    MALGIDER_2  VARCHAR(30),
    MALGIDER_3  VARCHAR(30),
    MALGIDER_4  VARCHAR(30),
    MALGIDER_5  VARCHAR(30)
GO
