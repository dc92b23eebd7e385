-- A label design. PRINTER_TIPI 1, 2, 3, 5, 6, B and C are label printers that print every copy of a label at once.
-- The labels stand ETIKET_SAYISI across an A4 sheet, each ETIKET_EN by ETIKET_BOY millimetres. METIN holds the lines
-- above the barcode, parted by "|", with {STOK_KODU}, {STOK_ADI}, {BARKOD}, {FIYAT}, {FIYATGRUBU}, {YAPKOD} and
-- {YAPACIK} in them. BARKOD_TIPI chooses the symbology: 13 EAN-13, 20 Code 128, 58 QR code; 0 lets the value choose.
CREATE TABLE BARKODMAS (
    DIZAYN_KODU   VARCHAR(15) NOT NULL,
    ACIKLAMA      VARCHAR(50),
    PRINTER_TIPI  CHAR(1) NOT NULL DEFAULT '4',
    ETIKET_SAYISI SMALLINT NOT NULL DEFAULT 3,
    ETIKET_EN     FLOAT NOT NULL DEFAULT 63.5,
    ETIKET_BOY    FLOAT NOT NULL DEFAULT 38.1,
    BARKOD_TIPI   SMALLINT NOT NULL DEFAULT 0,
    METIN         VARCHAR(500) NOT NULL DEFAULT '{STOK_ADI}|{STOK_KODU}  {FIYAT}',
    CONSTRAINT BARKODMAS_PK PRIMARY KEY (DIZAYN_KODU)
)
GO
