/*
 * Checks the serial numbers that TSerialManager gives, against a fresh company whose SERIPARAM,
 * SERINUM and OTOSERINUM rows steer it. The fixture adds two items, P numbered by the piece and Q
 * by the whole quantity, and the tests change the parameters between calls. The counter stays in
 * the database, so within a test the order of the calls decides the numbers expected. The last
 * test runs several producers on threads against one counter.
 */
#include "platform/base/clock.hpp"
#include "production/run/serial_numbers.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

#include <set>
#include <thread>

namespace talvoren::test {
namespace {

using testing::ElementsAre;

class SerialNumbers : public testing::Test {
protected:
    SerialNumbers() {
        demo.execute("INSERT INTO TBLSTSABIT (STOK_KODU, SERI_MIK, SERI_BASLANGIC) VALUES ('P', 'E', NULL), "
                     "('Q', 'H', 'QX')");
    }

    // Each call makes a new manager, so what carries over from one call to the next is what the
    // database keeps. The quantity is written with the six decimals of std::to_string.
    std::vector<std::string> numbers(const std::string& item, double quantity) {
        TSerialManager serials;
        serials.StokKoduAta(item);
        serials.Tarih = DateTime::of(2026, 3, 7);
        std::vector<std::string> given;
        for (const auto& serial : serials.SeriListesiOlustur(quantity))
            given.push_back(serial.SeriNo + " x " + std::to_string(serial.Miktar));
        return given;
    }

    TestCompany demo;
    TestSession current{demo};
};

TEST_F(SerialNumbers, AnItemThatCountsItsPiecesGetsOneForEachUnitAndAPartUnitToo) {
    demo.execute("UPDATE SERIPARAM SET SERIUZ = 6");
    EXPECT_THAT(numbers("P", 2.5), ElementsAre("000001 x 1.000000", "000002 x 1.000000", "000003 x 1.000000"));
    // P has no beginning of its own, so its counter stands under 0, and 2.5 rounded up to three
    // pieces has moved it to 3.
    EXPECT_EQ(demo.row("SELECT SUBE_KODU, BASLANGIC, ARTAN FROM SERINUM"), "0|0|3");
    EXPECT_THAT(numbers("P", 0), ElementsAre());
    EXPECT_THAT(numbers("P", 25 * 0.28), testing::SizeIs(7))
        << "seven pieces, though binary 25 x 0.28 is a shade above";
}

TEST_F(SerialNumbers, OtherItemsGetOneForTheWholeQuantityBuiltOfTheParametersParts) {
    demo.execute(
        "UPDATE SERIPARAM SET STOKKOD_BASLANGIC = 'E', SERIYIL = 'E', SERIAY = 'E', SERIGUN = 'E', SERIUZ = 14");
    // QX, the item, the date and the counter padded to what the 14 characters leave.
    EXPECT_THAT(numbers("Q", 4), ElementsAre("QXQ20260307001 x 4.000000"));
    // The counter belongs to the beginning alone: another date goes on from it.
    demo.execute("UPDATE SERIPARAM SET SERIYIL = 'H'");
    // QXQ0307 takes 7 of the 14 characters, which leaves 7 for the counter.
    EXPECT_THAT(numbers("Q", 1), ElementsAre("QXQ03070000002 x 1.000000"));
    // The time of the numbering, in hours and minutes, in place of the rest.
    demo.execute(
        "UPDATE SERIPARAM SET STOKKOD_BASLANGIC = 'H', SERIAY = 'H', SERIGUN = 'H', C_YEDEK1 = 'E', SERIUZ = 9");
    // The clock must be fixed before the call, since the date given to the manager carries no
    // hour. QX0905 takes 6 of 9 characters and the counter the other 3.
    const FixedClock clock{DateTime::of(2026, 3, 7, {.hour = 9, .minute = 5})};
    EXPECT_THAT(numbers("Q", 1), ElementsAre("QX0905003 x 1.000000"));
}

TEST_F(SerialNumbers, AnAutomaticNumberingOfTheItemComesFirstAndLeavesTheCountersAlone) {
    demo.execute("INSERT INTO OTOSERINUM (YAPNUMKOD, AKTIF, BASLANGICKAREKTER, UZUNLUK, SONNUMARA, KISIT) VALUES "
                 "('S1', 'E', 'AB', 6, 41, 'STOK_KODU = ''P''')");
    // SONNUMARA is the next number to give, not the last one given: 41 comes first, padded to the
    // 4 characters that AB leaves of 6.
    EXPECT_THAT(numbers("P", 2), ElementsAre("AB0041 x 1.000000", "AB0042 x 1.000000"));
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM SERINUM"), "0");
}

TEST_F(SerialNumbers, ProducersAtOnceNeverGetTheSameNumber) {
    constexpr int producers = 4, each = 25;
    std::vector<std::vector<std::string>> given(producers);
    const auto produce = [&](std::vector<std::string>& numbers) {
        TestSession own{demo};
        TSerialManager serials;
        serials.StokKoduAta("Q");
        for (int n = 0; n < each; ++n) numbers.push_back(serials.SeriNumarasiUret("QX"));
    };
    std::vector<std::thread> threads;
    // The outer vector has its full size before the first thread starts, so these references stay
    // valid, and each thread writes to its own element.
    for (auto& numbers : given) threads.emplace_back(produce, std::ref(numbers));
    for (auto& thread : threads) thread.join();

    std::set<std::string> distinct;
    for (const auto& numbers : given) distinct.insert(numbers.begin(), numbers.end());
    EXPECT_EQ(distinct.size(), std::size_t{producers * each});
    // With 100 distinct numbers, a counter of exactly 100 shows that none was skipped either.
    EXPECT_EQ(demo.row("SELECT ARTAN FROM SERINUM"), std::to_string(producers * each));
}

} // namespace
} // namespace talvoren::test
