-- What the standard run reads of the planning parameters: how suppliers are chosen ('K' by capacity, else by
-- distribution ratio), whether lead times count working days of the calendar and of the suppliers, and how planned
-- orders are split by the customer orders that caused them.
ALTER TABLE MRP2PARAM ADD
    SATICISECMEYONTEMI   CHAR(1) DEFAULT 'O',
    ISEMRITAKVIMKONTROL  CHAR(1) DEFAULT 'H', -- Production lead times count the days of GENEL_TAKVIM.
    SIPARISTAKVIMKONTROL CHAR(1) DEFAULT 'H', -- Purchase lead times count the supplier's working days.
    ISEMMAMULBAZINDA     CHAR(1) DEFAULT 'H', -- Planned work orders are split by top product and customer order.
    SATICIMUSSIPBAZPLAN  CHAR(1) DEFAULT 'H' -- Planned supplier orders are split by customer order.
GO
-- Planned supplier orders become requisitions.
ALTER TABLE TBLURMPAR ADD MRPTALEPOLUS CHAR(1) DEFAULT 'H'
GO
-- The working calendar: a day with no shift is off, every day that it does not name is worked.
CREATE TABLE GENEL_TAKVIM (
    TARIH       DATETIME NOT NULL,
    VARDIYASAYI SMALLINT DEFAULT 1,
    CONSTRAINT GENEL_TAKVIM_PK PRIMARY KEY (TARIH)
)
GO
