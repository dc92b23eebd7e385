#include "collection_windows.hpp"

namespace talvoren {
namespace {

/// The dollar at 40 and the yen at 250 for 100, whatever the day and the conversion.
class Rates final : public CurrencyRateDesk {
public:
    std::optional<CurrencyUnit> currency(std::int32_t number) override {
        if (number == 1) return CurrencyUnit{"USD", 1};
        if (number == 3) return CurrencyUnit{"JPY", 100};
        return std::nullopt;
    }
    double rate(std::int32_t currency, int conversion, const std::string& dateText) override {
        asked.push_back(std::to_string(currency) + " " + std::to_string(conversion) + " " + dateText);
        return currency == 1 ? 40 : 250;
    }
    std::vector<std::string> asked;
};

class CurrencyRateDialog : public testing::Test {
protected:
    CurrencyRateDialog() { test::startToolkit(); }

    CurrencyRateAnswer choose(const CurrencyRateSheet& sheet, std::function<void(QWidget&)> act) {
        const Person person{{std::move(act)}};
        return ui::ServerWindows{}.chooseRate(sessionWindowHost(), sheet, rates);
    }

    test::TestCompany company;
    test::TestSession session{company};
    Rates rates;
};

TEST_F(CurrencyRateDialog, LookTheRateUpWhenThePersonLeavesTheCurrencyOrTheDay) {
    // A rate is the price of the currency's unit: 250 for 100 yen is 2.5.
    auto chosen = choose({.currency = 3, .conversion = 1, .dateText = "01.06.2026"}, [](QWidget& dialog) {
        settle();
        EXPECT_EQ(field(dialog, "scr_doviz_tipi").text(), "JPY");
        EXPECT_EQ(field(dialog, "kur").text(), "0") << "no conversion is chosen while the dialog opens";
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("cevrim_tipi_1")->isChecked());
        field(dialog, "doviz_tipi").setFocus();
        settle();
        tab(dialog);
        EXPECT_EQ(field(dialog, "kur").text(), "2,5");
        click(dialog, "tamam");
    });
    EXPECT_EQ(chosen.currency, 3);
    EXPECT_EQ(chosen.rate, 2.5);
    // Without a given rate, each exit of the currency or the day looks it up again.
    EXPECT_THAT(rates.asked, testing::AllOf(testing::Not(IsEmpty()), testing::Each("3 1 01.06.2026")));

    // A rate that was given stays until the day changes; an unreadable day is the given one again, and the given
    // currency on the given day needs no lookup.
    rates.asked.clear();
    chosen = choose({.currency = 1, .rate = 42, .dateText = "01.06.2026"}, [](QWidget& dialog) {
        settle();
        field(dialog, "doviz_tipi").setFocus();
        settle();
        tab(dialog);
        EXPECT_EQ(field(dialog, "kur").text(), "42");
        type(dialog, "Tarih", "02062026");
        tab(dialog);
        EXPECT_EQ(field(dialog, "kur").text(), "40");
        type(dialog, "Tarih", "99");
        tab(dialog);
        EXPECT_EQ(field(dialog, "Tarih").text(), "01.06.2026");
        click(dialog, "tamam");
    });
    EXPECT_EQ(chosen.currency, 1);
    EXPECT_EQ(chosen.rate, 40);
    EXPECT_THAT(rates.asked, ElementsAre("1 0 02.06.2026"));
}

TEST_F(CurrencyRateDialog, FailWhereTheSessionOpensNoWindow) {
    talvoren::session().KavrinAppEnv = 1;
    std::int16_t currency = 1;
    double rate = 42;
    EXPECT_THAT([&] { DovizKurDiyaloguAc(currency, rate, true, -99, 6, today()); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("CalismaModu")));
    EXPECT_EQ(currency, 1);
    EXPECT_EQ(rate, 42);
}

TEST_F(CurrencyRateDialog, AnswerNoCurrencyForZeroAndNothingAtAllForCancel) {
    // Leaving the currency with 0 accepts the dialog at once.
    auto chosen = choose({.currency = 0, .rate = 5, .dateText = "01.06.2026"}, [](QWidget& dialog) {
        settle();
        EXPECT_EQ(field(dialog, "doviz_tipi").text(), "0");
        EXPECT_EQ(field(dialog, "scr_doviz_tipi").text(), "");
        field(dialog, "doviz_tipi").setFocus();
        settle();
        tab(dialog);
    });
    EXPECT_EQ(chosen.currency, 0);
    EXPECT_EQ(chosen.rate, 5);

    for (const auto key : {Qt::Key_Escape, Qt::Key_unknown}) {
        chosen = choose({.currency = 1, .rate = 42, .dateText = "01.06.2026"}, [key](QWidget& dialog) {
            settle();
            type(dialog, "kur", "41");
            if (key == Qt::Key_Escape)
                QTest::keyClick(QApplication::focusWidget(), key);
            else
                click(dialog, "iptal");
        });
        EXPECT_EQ(chosen.currency, 0);
        EXPECT_EQ(chosen.rate, 0);
    }
}

// The window shows the day as the home's locale writes it, and reads it so: 6/1/2026 is 1 June in English. A session
// without a company has no currency tables, so a currency given makes the look-up as the dialog opens fail: that is
// shown on the form, and the dialog still answers.
TEST(CurrencyRateDialogInEnglish, ShowsTheDayAsTheHomesLocaleWritesItAndAFailedLookUpOnTheForm) {
    test::startToolkit();
    const test::TestHome home;
    home.setSetting(suiteKey, "BolgeselAyarlar", "en-US");
    const test::TestSession session{home};
    for (const std::int16_t given : {0, 1}) {
        std::int16_t currency = given;
        double rate = 42;
        const Person person{{[](QWidget& dialog) {
            settle();
            EXPECT_EQ(field(dialog, "Tarih").text().toStdString(), "6/1/2026");
            EXPECT_EQ(field(dialog, "kur").text().toStdString(), "42");
            click(dialog, "tamam");
        }}};
        DovizKurDiyaloguAc(currency, rate, true, 2, 6, DateTime::of(2026, 6, 1));
        EXPECT_EQ(std::pair(currency, rate), std::pair(given, 42.0));
    }
}

} // namespace
} // namespace talvoren
