#pragma once

// Movements of two items of the sample company in 2026: K001 is transferred in January, sold in February, and in
// March gets a cost movement, a return, a purchase and a sale of project P1; K002 is bought for P2 in March and sold
// in April.
inline constexpr char sampleStockMovements[] = R"(
    INSERT INTO TBLPROJE (PROJE_KODU, PROJE_ACIKLAMA) VALUES ('P1', 'Mağaza'), ('P2', 'Otel')
    INSERT INTO TBLSTHAR (STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_NF, STHAR_BF, STHAR_IAF,
                          PROJE_KODU, DEPO_KODU, SUBE_KODU) VALUES
        ('K001', '20260110', 'G', 'A', 10, 50, 50, 50, NULL, 1, 0),
        ('K001', '20260205', 'C', 'J', 5, 100, 100, 58, NULL, 1, 0),
        ('K001', '20260212', 'C', 'J', 3, 100, 100, 58, NULL, 1, 0),
        ('K001', '20260301', 'G', 'E', 0, 40, 40, 0, NULL, 1, 0),
        ('K001', '20260310', 'G', 'L', 1, 100, 100, 58, 'P1', 1, 0),
        ('K001', '20260322', 'G', 'H', 20, 60, 65, 0, 'P1', 1, 0),
        ('K001', '20260325', 'C', 'J', 4, 110, 110, 58, 'P1', 1, 0),
        ('K002', '20260301', 'G', 'H', 120, 12, 13, 0, 'P2', 1, 0),
        ('K002', '20260415', 'C', 'I', 48, 25, 25, 12, 'P2', 1, 0),
        ('K002', '20260416', 'C', 'D', 2, 12, 12, 12, NULL, 1, 0)
)";
