-- What production-end slips read of the production parameters.
ALTER TABLE TBLURMPAR ADD
    C_YEDEK2           CHAR(1) DEFAULT 'H', -- A negative balance met on a slip is an error.
    C_YEDEK5           CHAR(1) DEFAULT 'H', -- Closed work orders may be produced for.
    C_YEDEK9           CHAR(1) DEFAULT 'H', -- A record takes the extra fields of its work order's sales order line.
    ISFAZLAURYAP       CHAR(1) DEFAULT 'H', -- Over-production is allowed, up to FAZLAURORAN.
    USK_RAP_BAK_GOSTER CHAR(1), -- Slips price their lines and keep balances; empty is E.
    LDEPO_1            SMALLINT DEFAULT 0, -- 1: an exit takes the oldest serial numbers of its warehouse.
    MIK                VARCHAR(10), -- Handed to the production library, which gives them their meaning.
    MKOD               VARCHAR(35),
    HKOD               VARCHAR(35)
GO
