-- A current account at a bank, for payments by transfer.
INSERT INTO TBLBNKHESSABIT (KAVHESKODU, ACIKLAMA, KAVMUHKODU) VALUES ('BNK01', 'Vadesiz mevduat', '102-01-001')
GO
