-- An item's latest entry, however much has gone out since.
CREATE INDEX TBLSTHAR_YON ON TBLSTHAR (STOK_KODU, STHAR_GCKOD, STHAR_TARIH)

-- An item's movements of some kinds, which the cost runs price kind by kind: one in twenty may be a transfer.
CREATE INDEX TBLSTHAR_TUR ON TBLSTHAR (STOK_KODU, STHAR_GCKOD, STHAR_HTUR, STHAR_TARIH)

-- A month's movements of every item, which the cost runs read and price, however long the history before it.
CREATE INDEX TBLSTHAR_TARIH ON TBLSTHAR (STHAR_TARIH)

-- What has been drawn on a contract.
CREATE INDEX TBLSTHAR_BAGLANTI ON TBLSTHAR (BAGLANTI_NO)
CREATE INDEX TBLSIPATRA_BAGLANTI ON TBLSIPATRA (BAGLANTI_NO)

-- The order line that a movement delivers.
CREATE INDEX TBLSIPATRA_KALEM ON TBLSIPATRA (FISNO, STRA_SIPKONT, SUBE_KODU)

-- The order lines that were made from an offer, and from a request.
CREATE INDEX TBLSIPATRA_TEKLIFTEN ON TBLSIPATRA (IRSALIYE_NO, I_YEDEK8)
CREATE INDEX TBLSIPATRA_TALEPTEN ON TBLSIPATRA (AMBAR_KABULNO, STRA_IRSKONT)
GO
