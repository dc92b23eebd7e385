-- The head office's cash box, which the examples collect into.
INSERT INTO TBLKASAMAS (SUBE_KODU, KSMAS_KOD, MUH_KOD) VALUES (0, '00', '100-01-001')
GO
