#pragma once

#include "support/books/books.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {

/// A company with a four-level recipe, whose books must be whole at the end.
///
///     P (makes 2)  20 H1 (scrap 0.1 and 1 fixed), 2 Y, 1 F
///     Y            3 H2, 1 Z            Y and Z are made on the way when consumed
///     Z            5 H4                 H4 has the alternative A4, chosen by priority
///     F            the fictitious product: its production line and 2 H3
class ProductionTest : public testing::Test {
protected:
    ProductionTest() {
        demo.execute(R"(
            INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, ALIS_FIAT1, FIKTIF_MAM, FORMUL_TOPLAMI) VALUES
                ('P', 'Product', 'AD', 0, 'H', 2), ('Y', 'Semi', 'AD', 6, 'H', 1), ('Z', 'Part', 'AD', 7, 'H', 1),
                ('F', 'Kit', 'AD', 0, 'E', 1), ('H1', 'Steel', 'KG', 2, 'H', 1), ('H2', 'Paint', 'LT', 3, 'H', 1),
                ('H3', 'Screw', 'AD', 0.5, 'H', 1), ('H4', 'Wire', 'MT', 1, 'H', 1), ('A4', 'Cable', 'MT', 1.5, 'H', 1)
            INSERT INTO TBLESNSTMAS (STOKKODU, OTOREC, MAMULMU, DEPO_KODU) VALUES
                ('P', 'H', 'E', 0), ('Y', 'E', 'E', 0), ('Z', 'E', 'E', 0), ('F', 'H', 'E', 0), ('H1', 'H', 'H', 3), ('A4', 'H', 'H', 0)
            INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, F_YEDEK1, F_YEDEK2, OPNO, SARFEDILEN_MAMUL,
                                    ALTERNATIF_POLITIKASI_USK, ONCELIK) VALUES
                ('P', 'H1', 4, 0.1, 1, '10', NULL, 'H', 0), ('P', 'Y', 2, 0, 0, '10', NULL, 'H', 0),
                ('P', 'F', 1, 0, 0, '20', NULL, 'H', 0), ('Y', 'H2', 3, 0, 0, '10', NULL, 'H', 0),
                ('Y', 'Z', 1, 0, 0, '10', NULL, 'H', 0), ('Z', 'H4', 5, 0, 0, '10', NULL, 'C', 2),
                ('F', 'URETIM', 1, 0, 0, '10', 'F', 'H', 0), ('F', 'H3', 2, 0, 0, '10', 'F', 'H', 0)
            INSERT INTO TBLSTOKURMALT (MAMULKODU, OPNO, BILESENKODU, ALTKODU, ONCELIK, MIKTAR) VALUES
                ('Z', '10', 'H4', 'A4', 1, 10)
            INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPR_BIL, OPNO) VALUES ('P', 'KAYNAK', 1, 'O', '30')
            INSERT INTO TBLOPERATIONS_KATALOG (OPKODU, OPISIM) VALUES ('KAYNAK', 'Welding'))");
    }
    void TearDown() override { EXPECT_THAT(faultsInBooks(demo), testing::IsEmpty()); }

    TestCompany demo;
    TestSession current{demo};
};

} // namespace talvoren::test
