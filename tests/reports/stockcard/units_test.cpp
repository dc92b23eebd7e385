/*
 * Runs the stock card's unit calls against a sample company's database and reads TBLSTBIRIM back
 * with SQL, so they are judged by the stored rows as well as by their return values. Each fixture
 * test starts from a new company and session. storeRow and copyStockUnits write keys back into the
 * caller's structs, and later steps of the same test use them. The special tax tests follow a
 * typed rate or amount into the one stored number and back. The last test changes the session's
 * parameters step by step and sees the encoding follow.
 */
#include "core/data/transaction.hpp"
#include "reports/stockcard/units.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;
using Input = SpecialTaxEncoding::Input;

/// The sample's K002, glasses counted one by one (AD) and in boxes of twelve (KL), at head office 0 of plant 1.
class StockUnitsTest : public testing::Test {
protected:
    // The body runs after demo, session and desk are built, so the sample goes in with the session
    // already open.
    StockUnitsTest() { demo.addSample(); }

    // Each row comes back as one string, its columns joined by '|' in the order selected and a
    // database NULL written as NULL. The ORDER BY keeps that order fixed for ElementsAre.
    std::vector<std::string> units(const std::string& code) {
        return demo.rows("SELECT OLCUBIRIMI, PAY, PAYDA, ACIKLAMA, ISLETME_KODU, KAYITYAPANKUL FROM TBLSTBIRIM "
                         "WHERE TIP = 'S' AND KOD = '" +
                         code + "' ORDER BY OLCUBIRIMI");
    }

    // session is built from demo, so demo must stay declared above it.
    test::TestCompany demo;
    test::TestSession session{demo};
    StockUnits desk;
};

TEST_F(StockUnitsTest, TheCardsUnitsBecomeFurtherUnitsAndAreUpdatedInPlace) {
    // With PAYDA_1 at 12 the second unit is stored as 1/12, while the first gets 1/1. The result
    // counts the units written.
    StockUnitFields fields{.units = {"AD", "KL", ""}, .PAYDA_1 = 12};
    EXPECT_EQ(desk.updateFromFixedUnits("K002", fields), 2) << "unit 3 is empty";
    EXPECT_THAT(units("K002"), ElementsAre("AD|1|1|NULL|1|ADMIN", "KL|1|12|NULL|1|ADMIN"));

    fields.units[2] = "PL";
    fields.PAY2 = 0; // a fraction with a 0 is passed over
    fields.PAYDA_1 = 10;
    // Three units are named but the count stays 2: PL is skipped and KL is written again, its row
    // going from 1/12 to 1/10.
    EXPECT_EQ(desk.updateFromFixedUnits("K002", fields), 2);
    EXPECT_THAT(units("K002"), ElementsAre("AD|1|1|NULL|1|ADMIN", "KL|1|10|NULL|1|ADMIN"));
    EXPECT_EQ(demo.row("SELECT DUZELTMEYAPANKUL FROM TBLSTBIRIM WHERE KOD = 'K002' AND OLCUBIRIMI = 'KL'"), "ADMIN");
    EXPECT_EQ(desk.updateFromFixedUnits("", fields), 0);
}

TEST_F(StockUnitsTest, AFurtherUnitNeedsItsUnitAndAFractionWithoutZero) {
    const struct {
        StockUnitRow row;
        const char* code;
        // What storeRow should answer: nullopt when the row is stored, otherwise a text, which for
        // a bad field is that field's name.
        std::optional<std::string> refusal;
    } cases[] = {
        {{.OlcuBirimi = "PL"}, "", ""},
        {{.OlcuBirimi = " "}, "K002", "OlcuBirimi"},
        {{.OlcuBirimi = "PL", .Pay = 0}, "K002", "Pay"},
        {{.OlcuBirimi = "PL", .Payda = 0}, "K002", "Payda"},
    };
    // The binding copies each case, since the table is const and storeRow needs a row it can write
    // a key into.
    for (auto [row, code, refusal] : cases) EXPECT_EQ(desk.storeRow(code, row), refusal) << row.OlcuBirimi;
    EXPECT_THAT(units("K002"), ElementsAre());

    StockUnitRow pallet{.OlcuBirimi = "PL",
                        .Aciklama = "Palet",
                        .Pay = 1,
                        .Payda = 240,
                        .ZodAgirlik = 300,
                        .BrutAgirlik = 320,
                        .En = 0.8,
                        .Boy = 1.2,
                        .Yukseklik = 1};
    EXPECT_EQ(desk.storeRow("K002", pallet), std::nullopt);
    EXPECT_GT(pallet.IncKeyNo, 0);
    pallet.Payda = 480;
    EXPECT_EQ(desk.storeRow("K002", pallet), std::nullopt) << "the same unit is changed, not added";
    EXPECT_EQ(demo.row("SELECT OLCUBIRIMI, PAYDA, ZODAGIRLIK, BRUTAGIRLIK, EN, BOY, YUKSEKLIK FROM TBLSTBIRIM"),
              "PL|480|300|320|0.8|1.2|1");
    EXPECT_EQ(desk.rows("K002").size(), 1U);

    // The selection units are the item's own.
    const auto chosen = desk.selectionUnit("K002", "PL");
    EXPECT_EQ(chosen.number, pallet.IncKeyNo);
    EXPECT_EQ(chosen.description, "Palet");
    EXPECT_EQ(desk.selectionUnit("K001", "PL").number, 0) << "K001 has no pallets";
    EXPECT_EQ(desk.selectionUnitByNumber(pallet.IncKeyNo).unit, "PL");
    EXPECT_EQ(desk.selectionUnitByNumber(0).unit, "");
    desk.removeRow("K002", "PL");
    EXPECT_THAT(units("K002"), ElementsAre());
}

TEST_F(StockUnitsTest, ACopyTakesTheSourcesUnitsWithItsTransaction) {
    StockUnitRow box{.OlcuBirimi = "KL", .Pay = 1, .Payda = 12};
    StockUnitRow pallet{.OlcuBirimi = "PL", .Aciklama = "Palet", .Pay = 1, .Payda = 240};
    desk.storeRow("K002", box);
    desk.storeRow("K002", pallet);
    // K009 already has a box, of six instead of twelve, so the copy meets one unit that exists and
    // one that does not.
    StockUnitRow ownBox{.OlcuBirimi = "KL", .Pay = 1, .Payda = 6};
    desk.storeRow("K009", ownBox);

    // A copy that is cancelled leaves nothing.
    StockUnitFields fields{.unit4Key = pallet.IncKeyNo, .unit5Key = box.IncKeyNo};
    {
        // Nothing commits before the scope ends, so the destructor undoes the copy. The count of 1
        // inside shows that the pallet had been written by then.
        Transaction cancelled;
        EXPECT_EQ(copyStockUnits("K002", "K009", fields), 1);
    }
    EXPECT_THAT(units("K009"), ElementsAre("KL|1|6||1|ADMIN"));

    // The keys are set again because copyStockUnits changes them in fields, and a pallet key from
    // the cancelled copy would name a row that is gone.
    fields = {.unit4Key = pallet.IncKeyNo, .unit5Key = box.IncKeyNo};
    EXPECT_EQ(copyStockUnits("K002", "K009", fields), 1);
    EXPECT_THAT(units("K009"), ElementsAre("KL|1|6||1|ADMIN", "PL|1|240|Palet|1|ADMIN")) << "K009 keeps its own box";
    EXPECT_EQ(fields.unit4Key, desk.selectionUnit("K009", "PL").number) << "the copy's pallet, not the source's";
    EXPECT_EQ(fields.unit5Key, ownBox.IncKeyNo);
    removeStockUnits("K009");
    EXPECT_THAT(units("K009"), ElementsAre());
}

// A stored rate is the typed one divided by the multiplier. With a positive multiplier it must
// stay below 0.01: 999 / 100000 = 0.00999 is accepted, 1000 / 100000 = 0.01 is refused, and with
// 10000 the limit is reached at 100. With -1 the sign tells the two apart, so 18 becomes -18 and a
// negative amount is refused.
TEST(SpecialTax, RatesAndAmountsShareTheColumn) {
    const SpecialTaxEncoding later{true, 100000}, tenThousand{true, 10000}, switched{true, -1}, older{false, 100000};
    const struct {
        const SpecialTaxEncoding& encoding;
        Input input;
        double typed;
        std::optional<double> stored;
    } cases[] = {
        {later, Input::rate, 18, 0.00018},
        {later, Input::amount, 5, 5},
        {later, Input::rate, 999, 0.00999},
        {later, Input::rate, 1000, std::nullopt}, // 0.01 would read as an amount
        {later, Input::amount, 0.005, std::nullopt},
        {later, Input::amount, 0, 0},
        {tenThousand, Input::rate, 18, 0.0018},
        {tenThousand, Input::rate, 99.99, 0.009999},
        {tenThousand, Input::rate, 100, std::nullopt},
        {switched, Input::rate, 18, -18},
        {switched, Input::amount, 0, 0},
        {switched, Input::amount, -5, std::nullopt},
        {older, Input::rate, 150, 150}, // as typed; it reads as an amount
        {older, Input::amount, 99, 99},
    };
    for (const auto& [encoding, input, typed, stored] : cases) {
        const auto value = encoding.store(1, input, typed);
        // ASSERT ends the test on a mismatch, since the next step dereferences both optionals.
        ASSERT_EQ(value.has_value(), stored.has_value()) << typed;
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *stored) << typed;
        }
    }
    EXPECT_EQ(later.store(0, Input::rate, 18), 0.0) << "no tax";
}

// show decides from the stored number alone. In the older encoding 99 reads as a rate and 150 as
// an amount, so an amount of 99 stored that way comes back as a rate.
TEST(SpecialTax, IsShownAsItWasTyped) {
    const struct {
        SpecialTaxEncoding encoding;
        double stored;
        Input input;
        double shown;
    } cases[] = {
        {{true, 100000}, 0.00018, Input::rate, 18}, {{true, 10000}, 0.0018, Input::rate, 18},
        {{true, 100000}, 5, Input::amount, 5},      {{true, -1}, -18, Input::rate, 18},
        {{true, -1}, 0, Input::amount, 0},          {{false, 100000}, 150, Input::amount, 150},
        {{false, 100000}, 99, Input::rate, 99},
    };
    for (const auto& [encoding, stored, input, shown] : cases) {
        const auto value = encoding.show(2, stored);
        EXPECT_EQ(value.input, input) << stored;
        // This compares doubles exactly, so 0.00018 has to come back as 18 without a rounding
        // tail.
        EXPECT_EQ(value.value, shown) << stored;
    }
    EXPECT_EQ(SpecialTaxEncoding(true, 100000).show(0, 0.00018).value, 0) << "kind 0 shows 0";
}

TEST_F(StockUnitsTest, TheSessionsSwitchesChooseTheMultiplier) {
    EXPECT_EQ(SpecialTaxEncoding::ofSession().multiplier(), 100000);
    session->CustomPrm.Add("STOK", "OTVORANONDALIK", "");
    EXPECT_EQ(SpecialTaxEncoding::ofSession().multiplier(), 10000);
    // The first switch is still set here, so this also shows that OTV wins over OTVORANONDALIK.
    session->CustomPrm.Add("STOK", "OTV", "");
    EXPECT_EQ(SpecialTaxEncoding::ofSession().multiplier(), -1);
}

} // namespace
} // namespace talvoren
