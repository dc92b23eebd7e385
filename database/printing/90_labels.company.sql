-- Three labels across an A4 sheet, seven down, inside the sheet's margins.
INSERT INTO BARKODMAS (DIZAYN_KODU, ACIKLAMA) VALUES ('STANDART', 'Raf etiketi')
GO
