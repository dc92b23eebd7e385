-- What production-end slips read of the production parameters.
ALTER TABLE TBLURMPAR ADD C_YEDEK2           CHAR(1) -- A negative balance met on a slip is an error.
ALTER TABLE TBLURMPAR ADD C_YEDEK5           CHAR(1) -- Closed work orders may be produced for.
ALTER TABLE TBLURMPAR ADD C_YEDEK9           CHAR(1) -- A record takes the extra fields of its work order's sales order line.
ALTER TABLE TBLURMPAR ADD ISFAZLAURYAP       CHAR(1) -- Over-production is allowed, up to FAZLAURORAN.
ALTER TABLE TBLURMPAR ADD USK_RAP_BAK_GOSTER CHAR(1) -- Slips price their lines and keep balances; empty is E.
ALTER TABLE TBLURMPAR ADD LDEPO_1            SMALLINT -- 1: an exit takes the oldest serial numbers of its warehouse.
ALTER TABLE TBLURMPAR ADD MIK                VARCHAR(10) -- Handed to the production library, which gives them their meaning.
ALTER TABLE TBLURMPAR ADD MKOD               VARCHAR(35)
ALTER TABLE TBLURMPAR ADD HKOD               VARCHAR(35)
ALTER TABLE TBLURMPAR ADD CONSTRAINT DF_TBLURMPAR_C_YEDEK2 DEFAULT 'H' FOR C_YEDEK2
ALTER TABLE TBLURMPAR ADD CONSTRAINT DF_TBLURMPAR_C_YEDEK5 DEFAULT 'H' FOR C_YEDEK5
ALTER TABLE TBLURMPAR ADD CONSTRAINT DF_TBLURMPAR_C_YEDEK9 DEFAULT 'H' FOR C_YEDEK9
ALTER TABLE TBLURMPAR ADD CONSTRAINT DF_TBLURMPAR_ISFAZLAURYAP DEFAULT 'H' FOR ISFAZLAURYAP
ALTER TABLE TBLURMPAR ADD CONSTRAINT DF_TBLURMPAR_LDEPO_1 DEFAULT 0 FOR LDEPO_1
GO
