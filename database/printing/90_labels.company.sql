-- Three labels across an A4 sheet, eight down.
INSERT INTO BARKODMAS (DIZAYN_KODU, ACIKLAMA) VALUES ('STANDART', 'Raf etiketi')
GO
