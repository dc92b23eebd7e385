#include "mrp/records/item_planning.hpp"
#include "mrp/rules/lead_times.hpp"
#include "mrp/rules/lot_size.hpp"
#include "mrp/rules/order_date.hpp"
#include "mrp/rules/periods.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

namespace talvoren::test {
namespace {

DateTime march(int day) {
    return DateTime::of(2026, 3, day);
}

std::string shown(DateTime date) {
    return eightDigitDate(date);
}

TEST(LotSizes, AreRaisedToTheMinimumCutToTheMaximumAndRoundedToWholeLots) {
    struct Case {
        char policy;
        double maximum, lot, minimum, quantity, sized;
    };
    for (const auto& c : {
             Case{'S', 0, 6, 10, 13, 18},  // two lots and one begun
             Case{'S', 15, 6, 10, 13, 12}, // three lots pass the maximum: the two it holds
             Case{'S', 8, 6, 10, 13, 0},   // a maximum below the minimum orders nothing
             Case{'S', 14, 6, 13, 13, 0},  // the lots within the maximum miss the minimum
             Case{'S', 20, 6, 0, 20, 18},  // at the maximum already
             Case{'S', 0, 5, 0, 15, 15},   // a whole multiple stays
             Case{'S', 0, 5, 0, 16, 20},   //
             Case{'S', 0, 0, 3, 2, 3},     // no lot: the minimum alone
             Case{'K', 0, 6, 0, 13, 13},   // a fixed lot takes the quantity as it is
             Case{'K', 0, 6, 10, 4, 10},   //
             Case{'K', 12, 0, 0, 20, 12},  //
             Case{'S', 0, 6, 10, 0, 0},    // no requirement, no order
             // Decimal lots count in decimals: three lots of 0.1 are a whole multiple, though 0.1 x 3 is binary 0.3
             // and a shade, and a maximum of 0.7 holds seven of them.
             Case{'S', 0, 0.1, 0, 0.1 * 3, 0.1 * 3},
             Case{'S', 0, 0.1, 0, 0.25, 0.3},
             Case{'S', 0.7, 0.1, 0, 0.75, 0.7},
             Case{'S', 0, 0.1, 0.3, 0.1, 0.3},
         })
        EXPECT_EQ(PartiMiktari(c.policy, c.maximum, c.lot, c.minimum, c.quantity), c.sized)
            << c.policy << " max " << c.maximum << " lot " << c.lot << " min " << c.minimum << " of " << c.quantity;
}

// Most counts of lots are fractions far from a whole number and are not worked out in decimals; near one they are.
TEST(LotSizes, CountLotsInDecimalsWhereTheCountIsNearAWholeNumber) {
    const auto inDecimals = [](double lot, double quantity) {
        const double count = lotCount(quantity, lot);
        return count == std::trunc(count) ? quantity : RoundDecimal(10, (std::trunc(count) + 1) * lot);
    };
    for (const double lot : {0.1, 0.3, 1.0 / 3, 6.0, 7.5, 25.0, 1e5})
        for (const int lots : {0, 1, 3, 7, 10, 999})
            for (const double off :
                 {-1e-5, -1.01e-6, -0.99e-6, -1e-8, -1e-10, 0.0, 1e-10, 1e-8, 0.99e-6, 1.01e-6, 1e-5, 0.5}) {
                const double quantity = lots * lot + off * lot;
                if (quantity <= 0) continue;
                EXPECT_EQ(PartiMiktari('S', 0, lot, 0, quantity), inDecimals(lot, quantity))
                    << lots << " lots of " << lot << " and " << off << " of one";
            }
}

TEST(LeadTimes, CountOnceForEachBatchBegun) {
    EXPECT_EQ(PartiSuresi(10, 4, 2), 6);
    EXPECT_EQ(PartiSuresi(8, 4, 2), 4);
    EXPECT_EQ(PartiSuresi(2, 4, 2), 2);
    EXPECT_EQ(PartiSuresi(5, 0, 3), 3);
    EXPECT_EQ(PartiSuresi(0.1 * 3, 0.1, 2), 6) << "three batches of 0.1, none begun beyond them";
}

/// The weekends of 7 and 14 March 2026 are off; 9 to 13 March is a week of work.
class WorkingCalendar : public testing::Test {
protected:
    WorkingCalendar() {
        for (const int day : {7, 8, 14, 15}) calendar.Ekle(march(day), 0);
        calendar.Ekle(march(9), 2);
    }
    DateTime move(bool forwards, double lead, DateTime date, const TGenelTakvim* through) const {
        return UretimSuresiUygula(through, bounds, forwards, 1, 0, lead, date);
    }
    TGenelTakvim calendar;
    TakvimSinirlari bounds{march(1), march(31)};
};

TEST_F(WorkingCalendar, ProductionLeadTimesCountWorkingDaysAndLandOnOne) {
    struct Case {
        bool forwards;
        double lead;
        DateTime from, to;
    };
    for (const auto& c : {
             Case{false, 0, march(8), march(6)},  // a lead time of 0 still leaves a day off
             Case{false, 2, march(10), march(6)}, // Monday, then the weekend is passed over
             Case{true, 1, march(13), march(16)}, //
             Case{true, 0, march(11), march(11)}, //
         })
        EXPECT_EQ(shown(move(c.forwards, c.lead, c.from, &calendar)), shown(c.to)) << shown(c.from) << " " << c.lead;
    EXPECT_EQ(shown(move(false, 2, march(10), nullptr)), shown(march(8))) << "without a calendar, plain days";
    EXPECT_EQ(shown(UretimSuresiUygula(nullptr, bounds, true, 10, 4, 1, march(10))), shown(march(13)))
        << "three batches begun";
}

TEST_F(WorkingCalendar, ACalendarThatRunsOutGivesPlainDays) {
    TGenelTakvim allOff;
    for (int day = 1; day <= 8; ++day) allOff.Ekle(march(day), 0);
    bounds = {DateTime::of(2027, 3, 5), DateTime::of(2027, 3, 5)}; // the search may go back to 5 March 2026
    EXPECT_EQ(shown(move(false, 1, march(8), &allOff)), shown(march(7)));
    EXPECT_FALSE(allOff.CalismaGunu(march(8), false, march(5), march(31)));
    EXPECT_EQ(shown(*allOff.CalismaGunu(march(8), true, march(5), march(31))), shown(march(9)));
}

/// A supplier that works on weekdays.
DateTime weekday(DateTime date, bool backwards) {
    while (date.dayOfWeek() == 1 || date.dayOfWeek() == 7) date = date + (backwards ? -1 : 1);
    return date;
}

TEST(SupplierLeadTimes, CountTheSuppliersWorkingDays) {
    EXPECT_EQ(shown(SaticiSuresiUygula(weekday, true, 1, 0, 2, march(16))), shown(march(12)));
    EXPECT_EQ(shown(SaticiSuresiUygula(weekday, false, 1, 0, 0, march(14))), shown(march(16))) << "only aligned";
    EXPECT_EQ(shown(SaticiSuresiUygula(weekday, true, 9, 4, 1, march(16))), shown(march(11))) << "three batches";
}

const char* const wednesdayAndFriday = R"(<EKBILGILER><YUKLEMEGUNLERI><GUNLUK><GUN DEGER="5"/><GUN DEGER="3"/>
    </GUNLUK></YUKLEMEGUNLERI></EKBILGILER>)";
const char* const friday = R"(<EKBILGILER><YUKLEMEGUNLERI><GUNLUK><GUN DEGER="5"/></GUNLUK></YUKLEMEGUNLERI>
    </EKBILGILER>)";
const char* const tenthAndThirtyFirst = R"(<EKBILGILER><YUKLEMEGUNLERI><GUNLUK><GUN DEGER="10"/><GUN DEGER="31"/>
    </GUNLUK></YUKLEMEGUNLERI></EKBILGILER>)";
const char* const thirdAndTwentieth = R"(<EKBILGILER><YUKLEMEGUNLERI><GUNLUK><GUN DEGER="3"/><GUN DEGER="20"/>
    </GUNLUK></YUKLEMEGUNLERI></EKBILGILER>)";

TEST(ShippingDays, AreTheLatestFromWhichGoodsArriveInTime) {
    struct Case {
        int transport;
        char type;
        const char* calendar;
        int day;
        DateTime date, shipping;
    };
    for (const auto& c : {
             Case{0, 'A', "", 31, march(15), DateTime::of(2026, 2, 28)}, // the month before, cut to its length
             Case{0, 'A', "", 10, march(15), march(10)},                 //
             Case{0, 'A', "", 31, march(31), march(31)},                 //
             Case{0, 'H', "", 2, march(11), march(9)},                   // Monday before Wednesday
             Case{3, 'H', "", 2, march(11), march(5)},                   // ships Monday 2, arrives on the 5th
             Case{0, 'C', wednesdayAndFriday, 0, march(12), march(11)},  // Friday is later in the week than Thursday
             Case{0, 'C', friday, 0, march(12), march(6)},               // none this week: the first, the week before
             Case{0, 'X', tenthAndThirtyFirst, 0, DateTime::of(2026, 4, 5), march(10)}, // none without moving
             Case{0, 'X', thirdAndTwentieth, 0, DateTime::of(2026, 4, 5), DateTime::of(2026, 4, 3)},
             Case{4, 'G', "", 0, march(12), march(12)}, // ships every day
         })
        EXPECT_EQ(shown(SevkTarihiBul(c.transport, c.type, c.calendar, c.day, c.date)), shown(c.shipping))
            << c.type << " " << c.day << " " << shown(c.date);
    EXPECT_THROW(SevkTarihiBul(0, 'C', "<EKBILGILER>", 0, march(12)), EConvertError);
    // A weekday from 0 to 6, a day of the month from 1 to 31.
    for (const auto& [type, value] : {std::pair{'C', "7"}, {'C', "-1"}, {'C', "2147483647"}, {'X', "0"}, {'X', "32"}})
        EXPECT_THROW(SevkTarihiBul(0, type,
                                   fmt::format(R"(<EKBILGILER><YUKLEMEGUNLERI><GUNLUK><GUN DEGER="{}"/></GUNLUK>
                                       </YUKLEMEGUNLERI></EKBILGILER>)",
                                               value),
                                   0, march(12)),
                     EConvertError)
            << type << " " << value;
    EXPECT_THROW(SevkTarihiBul(0, 'X', R"(<EKBILGILER><YUKLEMEGUNLERI><GUNLUK><GUN DEGER="x"/></GUNLUK>
        </YUKLEMEGUNLERI></EKBILGILER>)",
                               0, march(12)),
                 EConvertError);
}

TEST(CapacityPeriods, AreMonthsQuartersDaysOrWeeks) {
    struct Case {
        char type;
        bool week;
        DateTime date;
        int period;
    };
    for (const auto& c :
         {Case{'C', true, DateTime::of(2026, 10, 1), 4}, Case{'C', true, march(31), 1},
          Case{'G', true, DateTime::of(2026, 1, 1), 1}, Case{'G', true, march(1), 60}, Case{'A', true, march(15), 3},
          Case{'H', true, march(16), 12}, Case{'H', false, march(16), 3}, Case{'X', true, march(16), 1}})
        EXPECT_EQ(PeriyotNo(c.type, c.week, c.date), c.period) << c.type << " " << shown(c.date);
}

TTedarikciPlanRec supplierLine(char unit, double lead) {
    TTedarikciPlanRec line;
    line.CariKodu = "S1";
    line.HaberPeriyotTipi = unit;
    line.TedarikSuresi = lead;
    return line;
}

TEST(OrderDates, ComeTheLeadTimeBeforeTheShippingDay) {
    struct Case {
        char unit;
        double lead;
        DateTime notice;
    };
    for (const auto& c : {
             Case{'H', 2, DateTime::of(2026, 2, 23)}, // two weeks before Wednesday 11 March, then back to Monday
             Case{'A', 1, DateTime::of(2026, 2, 1)},  // a month before, on its first
             Case{'G', 3, march(8)},                  //
         }) {
        const auto dates = SiparisTarihiBul(supplierLine(c.unit, c.lead), 1, march(11), false, weekday);
        EXPECT_EQ(shown(dates.Yukleme), shown(march(11)));
        EXPECT_EQ(shown(dates.Haber), shown(c.notice)) << c.unit;
    }
}

TEST(OrderDates, FollowTheShippingCalendarAndTheSuppliersDays) {
    auto line = supplierLine('H', 1);
    line.NakliyeSuresi = 2;
    line.YuklemePeriyotTipi = 'H';
    line.YuklemeGunu = 2; // ships on Mondays
    const auto dates = SiparisTarihiBul(line, 1, march(11), true, weekday);
    EXPECT_EQ(shown(dates.Yukleme), shown(march(9)));
    EXPECT_EQ(shown(dates.Haber), shown(DateTime::of(2026, 2, 23)))
        << "seven working days back is Thursday 26 February";

    line.Uretim = true;
    const auto made = SiparisTarihiBul(line, 1, march(11), true, weekday);
    EXPECT_EQ(shown(made.Yukleme), shown(march(11))) << "production has no transport";
    EXPECT_EQ(shown(made.Haber), shown(march(11)));
}

} // namespace
} // namespace talvoren::test
