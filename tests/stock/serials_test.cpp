/*
 * Checks how serial numbers are tied to stock movements, how bad ones are refused and how an exit
 * picks serials by itself. Movements get the keys 1, 2, 3 in the order of writing, and serials are
 * attached and read back by that key, so a movement added in the middle of a test shifts the later
 * keys.
 */
#include "core/data/errors.hpp"
#include "stock/serials/serial_movements.hpp"
#include "stock_fixture.hpp"

namespace talvoren::test {
namespace {

using testing::ElementsAre;

class Serials : public StockTest {
protected:
    static void write(std::int32_t key, std::vector<SerialItem> serials, const SerialOptions& options = {}) {
        SeriHareketleriniEsle(serials, key, options);
    }
    std::vector<std::string> of(int key, std::string_view columns = "SERI_NO, MIKTAR") {
        return demo.rows(fmt::format("SELECT {} FROM SERITRA WHERE STRA_INC = {} ORDER BY SIRA_NO", columns, key));
    }
};

TEST_F(Serials, AreWrittenOnceAndThenFollowTheirMovement) {
    move("01-10", "GJ", 3, 1, "FISNO = 'F1', DEPO_KODU = 1");
    write(1, {{"A'1", "", 2}, {"B", "", 1}});
    demo.execute("UPDATE STHAR SET FISNO = 'F2', DEPO_KODU = 2");
    // The movement has its serials already, so this write adds nothing: C is missing below, while
    // A'1 and B carry the slip number and warehouse of the update.
    write(1, {{"C", "", 3}});
    EXPECT_THAT(of(1, "SERI_NO, MIKTAR, GCKOD, BELGENO, DEPOKOD"), ElementsAre("A'1|2|G|F2|2", "B|1|G|F2|2"));

    // Key 0 stands for no movement: STRA_INC stays NULL, and the options supply direction, item
    // and warehouse.
    write(0, {{"D", "", 1}}, {.GcKod = 'C', .StockCode = "K2", .Warehouse = 5});
    EXPECT_EQ(demo.row("SELECT STOK_KODU, GCKOD, DEPOKOD FROM SERITRA WHERE STRA_INC IS NULL"), "K2|C|5");

    // Each column of the movement, and each of the cell and the former key, lands in its own place.
    move("01-11", "CK", 1, 1, "FISNO = 'F3', STHAR_ACIKLAMA = 'M1', STHAR_SIPNUM = 'S7', DEPO_KODU = 3, SUBE_KODU = 4");
    write(2, {{.SeriNo = "E", .Acik1 = "", .Miktar = 1, .formerKey = 77}}, {.cell = "H9", .AlwaysInsert = true});
    EXPECT_EQ(demo.row("SELECT STOK_KODU, TARIH, GCKOD, BELGENO, BELGETIP, HARACIK, SIPNO, DEPOKOD, SUBE_KODU, YEDEK1, "
                       "YEDEK4 FROM TBLSERITRA WHERE STRA_INC = 2"),
              "K1|2026-01-11|C|F3|K|M1|S7|3|4|H9|77");
}

// The one test that depends on the process's flag.
TEST_F(Serials, Refusals) {
    demo.execute("UPDATE SERIPARAM SET URUN_BAZINDA = 'E'");
    move("01-10", "GJ", 1, 1);
    move("01-11", "GJ", 1, 1);
    move("01-12", "CJ", 1, 1);
    write(1, {{"A", "", 1}});
    // Only one A came in, so 1.5 cannot go out; the excess of 0.0000001 in the next call is let
    // through as rounding.
    EXPECT_THROW(write(3, {{.SeriNo = "A", .Acik1 = "", .Miktar = 1.5, .checkStock = true}}), EKavrinWarning);
    write(3, {{.SeriNo = "A", .Acik1 = "", .Miktar = 1.0000001, .checkStock = true}});

    const std::vector<SerialItem> tooLong{{std::string(99, 'x'), "", 1}, {"B", "", 1}};
    if (SeriHatalariGosterilsin()) {
        EXPECT_THROW(write(2, {{"A", "", 1}}), EKavrinWarning);
        // A warehouse slip brings serial numbers that are in stock already, unless it moves them between items.
        move("01-13", "GB", 1, 1, "STHAR_FTIRSIP = '9'");
        move("01-13", "GB", 1, 1, "STHAR_FTIRSIP = '9', C_YEDEK6 = 'X'");
        write(4, {{"A", "", 1}});
        EXPECT_THROW(write(5, {{"A", "", 1}}), EKavrinWarning);
        write(2, tooLong);
        EXPECT_THAT(of(2), ElementsAre("B|1"));
    }
    stopShowingSerialErrors();
    // Movement 2 may hold B by now, hence AlwaysInsert. With the flag off the overlong serial is
    // no longer skipped but raises the database's error.
    EXPECT_THROW(write(2, tooLong, {.AlwaysInsert = true}), EDatabaseError);
}

TEST_F(Serials, AnExitTakesTheOldestOfItsWarehouse) {
    move("02-01", "GJ", 5, 1, "PROJE_KODU = 'P'");
    // Entered second but dated first, so an exit that went by key instead of date would take YENI
    // before ESKI.
    move("01-01", "GJ", 2, 1);
    move("01-01", "GJ", 9, 1, "DEPO_KODU = 2");
    write(1, {{"YENI", "", 5}});
    write(2, {{"ESKI", "", 2}});
    write(3, {{"UZAK", "", 9}});
    move("03-01", "CC", 1, 1, "PROJE_KODU = 'P'");
    move("03-01", "CC", 3, 1);
    move("03-01", "CC", 4, 1);

    // ESKI is older, but only YENI's entry shares project P with movement 4.
    demo.execute("EXEC FIFOSERIKAYIT 4, '', 'E'");
    EXPECT_THAT(of(4), ElementsAre("YENI|1"));
    FifoSeriKaydet(5, "MAMUL");
    FifoSeriKaydet(5, "MAMUL");
    EXPECT_THAT(of(5, "SERI_NO, MIKTAR, KARSISERI"), ElementsAre("ESKI|2|MAMUL", "YENI|1|MAMUL"));
    // YENI has 5 - 1 - 1 = 3 left and UZAK lies in warehouse 2, so 4 cannot be covered; the part
    // that could be is not kept either.
    EXPECT_THROW(FifoSeriKaydet(6), EDatabaseError);
    EXPECT_THAT(of(6), testing::IsEmpty());
}

} // namespace
} // namespace talvoren::test
