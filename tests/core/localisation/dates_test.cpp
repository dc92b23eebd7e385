#include "core/localisation/dates.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/services/message_box.hpp"
#include "platform/base/clock.hpp"
#include "suite/libraries/prompts.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using Convert = LocalizationConvert;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Dates : testing::Test {
    test::TestHome home;
    test::TestSession session{home};
};

struct PersianDates : Dates {
    PersianDates() { session->CalismaKulturu = 2; }
};

TEST_F(Dates, FiscalYearHoldsTheWorkingDate) {
    const struct {
        DateTime working;
        int startMonth;
        DateTime start;
        DateTime end;
    } cases[] = {
        {DateTime::of(2024, 3, 15), 7, DateTime::of(2023, 7, 1), DateTime::of(2024, 6, 30)},
        {DateTime::of(2024, 7, 1), 7, DateTime::of(2024, 7, 1), DateTime::of(2025, 6, 30)},
        {DateTime::of(2024, 1, 5), 3, DateTime::of(2023, 3, 1), DateTime::of(2024, 2, 29)},
        {DateTime::of(2024, 8, 1), 13, DateTime::of(2024, 1, 1), DateTime::of(2024, 12, 31)},
    };
    for (const auto& [working, startMonth, start, end] : cases) {
        session->SetCalismaTarihi(working);
        EXPECT_EQ(FiscalYearStart(startMonth).days(), start.days());
        EXPECT_EQ(FiscalYearEnd(startMonth).days(), end.days());
    }
}

TEST_F(Dates, AreBuiltOnlyOfValidParts) {
    EXPECT_EQ(Convert::EncodeDateStr("2024", "2", "5"), "05.02.2024");
    EXPECT_EQ(Convert::EncodeDateStr("999", "2", "5"), "");
    EXPECT_EQ(Convert::EncodeDateText("2023", "2", "29"), DateTime{});
    EXPECT_EQ(Convert::EncodeDateText("2023", "x", "1"), DateTime{});
    EXPECT_EQ(Convert::DaysInMonthText("2024", "2"), 29);
    EXPECT_TRUE(DataCheck::IsDate("29.02.2024"));
    EXPECT_FALSE(DataCheck::IsDate("29.02"));
    EXPECT_FALSE(DataCheck::IsInteger("3000000000"));
}

TEST_F(Dates, TimesAreWrittenAndCompared) {
    const auto at = [](int hour, int minute, int second) { return DateTime::of(2024, 3, 1, {hour, minute, second}); };
    const FixedClock clock{at(9, 5, 0)};
    EXPECT_EQ(TimeToHmsText(now()), "09:05:00");
    EXPECT_EQ(CurrentTimeText(), "9:5:0");
    EXPECT_EQ(DiffInMinutes(at(10, 0, 0), at(10, 29, 29)), 29);
    EXPECT_EQ(DiffInMinutes(at(10, 0, 0), at(10, 29, 30)), 30);
    EXPECT_EQ(DiffInMinutes(at(10, 30, 0), at(10, 0, 0)), -29);
}

TEST_F(Dates, AnAncientYearIsMendedOnlyOnYes) {
    const FixedClock clock{DateTime::of(2026, 1, 1)};
    auto date = DateTime::of(24, 5, 1);
    EXPECT_FALSE(FixTwoDigitYear(date));
    EXPECT_THAT(takeLastPrompt(), HasSubstr("1900"));

    auto ports = builtInLibraries();
    ports.plug<PromptPort>(std::make_shared<UnattendedPrompts>(MessageAnswer::yes));
    const test::TestSession agreeing{home, ports};
    EXPECT_TRUE(FixTwoDigitYear(date));
    EXPECT_EQ(date, DateTime::of(2024, 5, 1));
    EXPECT_FALSE(FixTwoDigitYear(date));
}

TEST_F(PersianDates, ConvertBothWays) {
    const auto newYear = DateTime::of(2024, 3, 20);
    EXPECT_EQ(Convert::DateToStr(newYear), "01.01.1403");
    EXPECT_EQ(Convert::DateToStr(newYear - 1), "29.12.1402");
    EXPECT_EQ(Convert::FarsiStrToDate("22.11.1357"), DateTime::of(1979, 2, 11));
    EXPECT_THROW(Convert::FarsiStrToDate("30.12.1402"), EConvertError);
    EXPECT_FALSE(Convert::IsValidDate("1403", "7", "31"));
    EXPECT_EQ(Convert::ToLocalDateStr(""), "");
}

TEST_F(PersianDates, HaveTheirOwnMonthsAndYears) {
    const auto day = DateTime::of(2024, 4, 1);
    EXPECT_EQ(Convert::StartOfMonth(day), DateTime::of(2024, 3, 20));
    EXPECT_EQ(Convert::EndOfMonth(day), DateTime::of(2024, 4, 19));
    EXPECT_EQ(Convert::EndOfYear(day), DateTime::of(2025, 3, 20)); // 1403 is a leap year.
    session->SetCalismaTarihi(day);
    EXPECT_EQ(FiscalYearStart(1), DateTime::of(2024, 3, 20));

    EXPECT_EQ(Convert::MonthOf(day), 4);
    EXPECT_EQ(AyNumarasiYerellestir(10), 1);
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(Convert::MonthToFarsiMonth(AyNumarasiYerellestir(month)), month);
    EXPECT_THROW(Convert::FarsiMonthToMonth(0), ERangeError);
    EXPECT_THAT([] { Convert::MonthToFarsiMonth(13); }, ThrowsMessage<EKavrinWarning>(HasSubstr("13 ay kodu")));
}

TEST_F(PersianDates, NeedAFullFormatAndTheCalendarLibrary) {
    session->formats.shortDateFormat = "dd.MM.yy";
    EXPECT_THAT([] { Convert::YearStr(DateTime::of(2024, 4, 1)); },
                ThrowsMessage<EKavrinWarning>(HasSubstr("dd.MM.yy değeri çevrim için uygun değil")));

    const test::TestSession bare{home, {}};
    EXPECT_EQ(Convert::DateStrToFarsi("20.03.2024"), "20.03.2024");
    EXPECT_THAT([] { Convert::FarsiStrToDate("01.01.1403"); },
                ThrowsMessage<EKavrinWarning>(HasSubstr("ondradll.dll uygulaması")));
}

} // namespace
} // namespace talvoren
