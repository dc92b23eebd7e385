#include "costing/conversion/currency_conversion.hpp"
#include "support/books/books.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;

// In one statement a movement in the second currency keeps its currency price, less the line's discount; any other
// takes its local zod price as it stands. An issue's cost is its cost; a return's only while it has none.
TEST(ConversionInOneStatement, TakesCurrencyPricesAndLocalPricesAsTheyStand) {
    TestCompany demo;
    demo.execute(R"(
        INSERT INTO TBLSTSABIT (STOK_KODU, GRUP_KODU) VALUES ('A1', 'G1'), ('B1', 'G2')
        INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_TARIH, STHAR_HTUR, STHAR_GCKOD, STHAR_BF, STHAR_NF, STHAR_IAF,
                              STHAR_DOVTIP, STHAR_DOVFIAT, FIRMA_DOVTIP, FIRMA_DOVTUT, FIRMA_DOVMAL) VALUES
            (0, 'A1', '2026-03-10', 'J', 'G', 120, 100, 0, 2, 3, 1, 9, 7),
            (0, 'A1', '2026-03-11', 'A', 'C', 40, 40, 12, 0, 0, 1, 9, 7),
            (0, 'A1', '2026-03-12', 'L', 'G', 40, 40, 30, 0, 0, 1, 9, 0),
            (0, 'B1', '2026-03-12', 'A', 'G', 40, 40, 0, 0, 0, 1, 9, 7),
            (0, 'A1', '2026-04-01', 'A', 'G', 40, 40, 0, 0, 0, 1, 9, 7))");
    TestSession current{demo};
    current->FirmaDovizTipi = 2;

    TKavXDovEnfCevir run{CallerMode::screen};
    run.setMode = true;
    run.filter.GrupKodu = "G1";
    run.Tarih1 = DateTime::of(2026, 3, 1);
    run.Tarih2 = DateTime::of(2026, 3, 31);
    run.Calistir();

    EXPECT_THAT(demo.rows("SELECT FIRMA_DOVTIP, FIRMA_DOVTUT, FIRMA_DOVMAL FROM TBLSTHAR ORDER BY INCKEYNO"),
                ElementsAre("2|2.5|7", "2|40|12", "2|40|30", "1|9|7", "1|9|7"));
    EXPECT_THAT(faultsInBooks(demo), testing::IsEmpty());
}

} // namespace
} // namespace talvoren::test
