#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "core/sql/dialect.hpp"
#include "finance/collections/cashier_window.hpp"
#include "finance/collections/currency_dialog.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_time.hpp"
#include "root/objects/error_collector.hpp"
#include "server/library.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "support/script/script_runner.hpp"
#include "ui/grids/string_grid.hpp"
#include "ui/test_toolkit.hpp"
#include "ui/windows/server_windows.hpp"

#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <functional>

namespace talvoren {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using test::click;
using test::field;
using test::focused;
using test::Person;
using test::settle;
using test::type;

void tab(QWidget& form) {
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form, Qt::Key_Tab);
    settle();
}

QString gridCell(QWidget& form, int column, int row) {
    return form.findChild<ui::TStrGrid*>("xgTahsilat")->Cells(column, row);
}

/// Tabs on until the row is stored as row `row` of the grid.
void tabUntilStored(QWidget& form, int row) {
    for (int step = 0; step < 12; ++step) {
        tab(form);
        if (!gridCell(form, 1, row).isEmpty()) return;
    }
    ADD_FAILURE() << "row " << row << " was not stored; the focus is on " << focused().toStdString();
}

QString label(QWidget& form, const char* name) {
    return form.findChild<QLabel*>(name)->text();
}

class CollectionWindows : public testing::Test {
protected:
    CollectionWindows() {
        test::startToolkit();
        company.addSample();
        // Cash sales are collected on the spot, through the customer's account; a bank takes cards in one instalment.
        company.execute(
            "UPDATE TBLSFATUPRM SET HIZLITAHSILAT = 'E', KAPALIFATURACARI = 'E'\n"
            "INSERT INTO TBLKRTSOZMAS (SOZKOD, BANKAKAVHESKODU, ACIKLAMA) VALUES ('K3', 'BNK01', 'Tek çekim')\n"
            "INSERT INTO TBLKRTSOZTRA (KRTSOZMASINCKEYNO, TAKSITBAS, TAKSITBIT, VADEATLAMA) VALUES (1, 0, 1, 0)");
    }

    /// A closed sale of 10 of K001 at 100 with 20 % VAT, 1200, saved from a script: the error it raised, or "".
    std::string saveSale(const std::string& number, const std::string& beforeSaving = "") {
        ScriptRunner script{serverLibrary()};
        script.runCode(R"(
Set k = CreateObject("TalvorenX.Kernel")
Set s = k.yeniSirket(vtMSSQL, "DEMO", "sa", "", "ADMIN", "open-sesame", 0)
)" + beforeSaving + R"(
Set f = k.yeniFatura(s, ftSFat)
f.Ust.CariKod = "M001"
f.Ust.FATIRS_NO = ")" + number +
                       R"("
f.Ust.TIPI = ft_Kapali
f.Ust.KDV_DAHILMI = False
With f.kalemYeni("K001")
    .STra_GCMIK = 10
    .STra_BF = 100
End With
On Error Resume Next
f.kayitYeni
WScript.Echo Err.Description
)");
        auto said = script.output();
        while (!said.empty() && (said.back() == '\n' || said.back() == '\r')) said.pop_back();
        return said;
    }

    std::vector<std::string> collections() {
        return company.rows("SELECT SOZKODU, TAKSITSAY, TUTAR, KRTSOZMASINCKEYNO, KRTSOZTRAINCKEYNO, CARIDOVTIP, "
                            "CARIDOVTUTAR, IIF(UPDATE_KODU IS NULL, 'posted', 'open') FROM TAHSILAT ORDER BY INCKEYNO");
    }

    test::TestCompany company;
    FixedClock clock{DateTime::of(2026, 6, 1)};
};

TEST_F(CollectionWindows, TakeTheCollectionsOfACashSaleTypedIntoTheFormAndPostThem) {
    const Person person{{[](QWidget& form) {
        settle();
        EXPECT_EQ(focused(), "TahsilatTipi");
        EXPECT_FALSE(form.findChild<QWidget*>("pnlUst")->isEnabled()) << "the invoice gives its amount";
        EXPECT_EQ(field(form, "CariKodu").text(), "M001");
        // Every column of the grid shows, or the form is as wide as the screen.
        const auto& rows = *form.findChild<ui::TStrGrid*>("xgTahsilat");
        EXPECT_TRUE(rows.horizontalScrollBar()->maximum() == 0 ||
                    form.width() == form.screen()->availableGeometry().width())
            << form.width();
        // Cash: the kind is left empty, and the form skips the instalments.
        tab(form);
        EXPECT_EQ(field(form, "TahsilatTipi").text(), "NAKİT");
        EXPECT_FALSE(field(form, "KartNo").isEnabled());
        type(form, "Tutar", "600");
        tabUntilStored(form, 1);
        EXPECT_EQ(focused(), "TahsilatTipi") << "a new row";
        // An unknown contract keeps the person in the field.
        type(form, "TahsilatTipi", "K9");
        tab(form);
        EXPECT_EQ(focused(), "TahsilatTipi");
        type(form, "TahsilatTipi", "K3");
        tab(form);
        EXPECT_EQ(field(form, "TahsilatTipiAck").text(), "Tek çekim");
        type(form, "TaksitSayisi", "1");
        type(form, "Tutar", "600");
        // A card number that fails its check digit is refused when the row is stored.
        type(form, "KartNo", "4111111111111112");
        field(form, "golge_text").setFocus(Qt::TabFocusReason);
        settle();
        EXPECT_EQ(focused(), "KartNo");
        type(form, "KartNo", "4111111111111111");
        tabUntilStored(form, 2);
        EXPECT_EQ(gridCell(form, 1, 1), "NAKİT");
        EXPECT_EQ(gridCell(form, 1, 2), "K3");
        EXPECT_EQ(gridCell(form, 2, 2), "1");
        EXPECT_THAT(label(form, "sbInfo_0").toStdString(), testing::MatchesRegex("600.00"));
        EXPECT_THAT(label(form, "sbInfo_1").toStdString(), testing::MatchesRegex("600.00"));
        EXPECT_THAT(label(form, "sbInfo_2").toStdString(), testing::MatchesRegex("1.200.00"));
        click(form, "btnTamam");
    }}};
    EXPECT_EQ(saveSale("A00000000000001"), "");
    EXPECT_THAT(collections(), ElementsAre("NAKİT|0|600|0|0|0|0|posted", "K3|1|600|1|1|0|0|posted"));
    EXPECT_THAT(company.rows("SELECT KARTNO FROM TAHSILAT WHERE SOZKODU = 'K3'"),
                ElementsAre(testing::Not(testing::HasSubstr("4111"))));
    EXPECT_THAT(company.rows("SELECT CARI_KOD, BORC, ALACAK FROM TBLCAHAR ORDER BY INC_KEY_NUMBER"),
                ElementsAre("M001|1200|0", "M001|0|600", "M001|0|600"));
    EXPECT_THAT(company.rows("SELECT IO, TUTAR, GECERLI FROM TBLKASA ORDER BY SIRA"), ElementsAre("G|600|E"));
    EXPECT_THAT(company.rows("SELECT KAVHESKODU, HARTURU, BA, TUTAR FROM TBLBNKHESTRA ORDER BY INCKEYNO"),
                ElementsAre("BNK01|4|B|600"));
    EXPECT_THAT(company.rows("SELECT HES_KOD, SUM(IIF(BA = '1', TUTAR, -TUTAR)) FROM TBLMUHFIS GROUP BY HES_KOD "
                             "ORDER BY HES_KOD"),
                ElementsAre("100-01-001|600", "102-01-001|600", "120-01-001|0", "391-01-001|-200", "600-01-001|-1000"));
}

TEST_F(CollectionWindows, AskTheRateOfTheCustomersCurrencyForEachCollection) {
    const Person person{{[](QWidget& form) {
                             settle();
                             type(form, "Tutar", "1200");
                             tabUntilStored(form, 1);
                             click(form, "btnTamam");
                         },
                         [](QWidget& dialog) {
                             // The customer keeps no currency: the person chooses the dollar, whose buying rate that
                             // day is 40.
                             settle();
                             EXPECT_EQ(field(dialog, "doviz_tipi").text(), "0");
                             type(dialog, "doviz_tipi", "1");
                             tab(dialog);
                             EXPECT_EQ(field(dialog, "scr_doviz_tipi").text(), "USD");
                             EXPECT_EQ(field(dialog, "kur").text(), "40");
                             click(dialog, "tamam");
                         }}};
    EXPECT_EQ(saveSale("A00000000000002",
                       R"(k.yeniKavrinCore(s).Session.DataGlobal.Session.CustomPrm.Add "KASA", "CARIDOVIZ", "1")"),
              "");
    EXPECT_THAT(collections(), ElementsAre("NAKİT|0|1200|0|0|1|30|posted"));
}

TEST_F(CollectionWindows, KeepTheCollectionsEnteredWithoutAnAmountUnderTheDocumentThatThePersonNames) {
    const test::TestSession session{company};
    // Cash box 01 on 1 June 2026, document 123, customer M001.
    const std::string key = "06150000000120260601000000000000123M001";
    company.execute("INSERT INTO TAHSILAT (ENTEGREFKEY, SOZKODU, TUTAR) VALUES ('" + key + "', 'NAKİT', 40)");
    const Person person{{[](QWidget& form) {
        settle();
        EXPECT_EQ(focused(), "BelgeNo");
        EXPECT_EQ(field(form, "CariKodu").text(), "M001");
        type(form, "BelgeNo", "123");
        tab(form);
        EXPECT_EQ(focused(), "TahsilatTipi");
        EXPECT_EQ(gridCell(form, 5, 1), "40,00");
        type(form, "Tutar", "50");
        tabUntilStored(form, 2);
        click(form, "btnTamam");
    }}};
    TTahsilatFormInput invoice{.CARI_KODU = "M001",
                               .ENTEGREFKEY = "0615A00000000000009M001",
                               .FATIRS_NO = "A00000000000009",
                               .KS_KODU = "01",
                               .TARIH = today()};
    const auto stored = collectInWindow(invoice);
    ASSERT_TRUE(stored.has_value());
    EXPECT_THAT(*stored, testing::SizeIs(2));
    EXPECT_EQ(invoice.ENTEGREFKEY, key);
    EXPECT_EQ(invoice.FATIRS_NO, "123");
    EXPECT_THAT(company.rows("SELECT ENTEGREFKEY, SOZKODU, TUTAR FROM TAHSILAT ORDER BY INCKEYNO"),
                ElementsAre(key + "|NAKİT|40", key + "|NAKİT|50"));
}

TEST_F(CollectionWindows, TakeTheCustomerAndTheCardContractFromTheirLookups) {
    const test::TestSession session{company};
    const auto pick = [](int down) {
        return [down](QWidget&) {
            settle();
            auto* search = QApplication::focusWidget();
            for (int step = 0; step < down; ++step) QTest::keyClick(search, Qt::Key_Down);
            QTest::keyClick(search, Qt::Key_Return);
        };
    };
    const Person person{{[](QWidget& form) {
                             settle();
                             QTest::mouseClick(form.findChild<QToolButton*>("CariKoduRhb"), Qt::LeftButton);
                             settle();
                             EXPECT_EQ(field(form, "CariKodu").text(), "M002");
                             QTest::mouseClick(form.findChild<QToolButton*>("TahsilatTipiRhb"), Qt::LeftButton);
                             settle();
                             EXPECT_EQ(field(form, "TahsilatTipi").text(), "K3");
                             form.activateWindow();
                             QTest::keyClick(&form, Qt::Key_Escape);
                         },
                         pick(1), pick(0)}};
    TTahsilatFormInput invoice{.CARI_KODU = "M001", .FATIRS_NO = "A00000000000009", .KS_KODU = "01", .TARIH = today()};
    EXPECT_THAT(collectInWindow(invoice).value_or(std::vector<TTahsilatRec>{{}}), IsEmpty());
}

TEST_F(CollectionWindows, TakeTheNumberTheDayAndTheCustomerOfAnEarlierCollectionFromItsLookup) {
    const test::TestSession session{company};
    // Only the customer's collections are offered: not his other movements, nor another customer's collections.
    company.execute("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BELGE_NO, HAREKET_TURU, ACIKLAMA) VALUES "
                    "('M001', '20260601', '456', 'D', 'TAHSİLAT 456'), ('M001', '20260602', '789', 'D', 'ÖDEME'), "
                    "('M002', '20260603', '999', 'D', 'TAHSİLAT 999'), ('M001', '20260604', '457', 'A', 'TAHSİLAT')");
    QStringList offered;
    const Person person{{[](QWidget& form) {
                             settle();
                             QTest::mouseClick(form.findChild<QToolButton*>("BelgeNoRhb"), Qt::LeftButton);
                             settle();
                             EXPECT_EQ(field(form, "BelgeNo").text(), "456");
                             EXPECT_EQ(field(form, "CariKodu").text(), "M001");
                             EXPECT_EQ(field(form, "IsTarih").text(), "01.06.2026");
                             form.activateWindow();
                             QTest::keyClick(&form, Qt::Key_Escape);
                         },
                         [&offered](QWidget& lookup) {
                             settle();
                             auto* grid = lookup.findChild<ui::TStrGrid*>();
                             ASSERT_NE(grid, nullptr);
                             for (int row = 1; row < grid->RowCount(); ++row)
                                 if (const auto number = grid->Cells(1, row); !number.isEmpty()) offered.append(number);
                             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                         }}};
    TTahsilatFormInput invoice{.CARI_KODU = "M001", .FATIRS_NO = "A00000000000009", .KS_KODU = "01", .TARIH = today()};
    collectInWindow(invoice);
    EXPECT_EQ(offered, QStringList{"456"});
}

TEST_F(CollectionWindows, CollectNothingWhereTheSessionOpensNoWindow) {
    // No form opens, so nothing is collected, as before there were windows.
    EXPECT_THAT(saveSale("A00000000000004", "k.yeniKavrinCore(s).Session.DataGlobal.Session.CalismaModu = 1"),
                testing::HasSubstr("Kapalı fatura için tahsilat girilmemiş."));
    EXPECT_THAT(collections(), IsEmpty());
    EXPECT_EQ(company.row("SELECT COUNT(*) FROM TBLFATUIRS"), "0");
}

TEST_F(CollectionWindows, LeaveNothingPostedWhenThePersonPressesEscape) {
    const Person person{{[](QWidget&) {
        settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }}};
    EXPECT_THAT(saveSale("A00000000000003"), testing::HasSubstr("Kapalı fatura için tahsilat girilmemiş."));
    EXPECT_THAT(collections(), IsEmpty());
    EXPECT_EQ(company.row("SELECT COUNT(*) FROM TBLFATUIRS"), "0");
    EXPECT_THAT(company.rows("SELECT * FROM TBLCAHAR"), IsEmpty());
    EXPECT_THAT(company.rows("SELECT * FROM TBLKASA"), IsEmpty());
}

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

/// Refuses a row of more than 1000, in the amount.
class Desk final : public CollectionDesk {
public:
    std::optional<std::string> contractName(const std::string& code) override {
        return code == "K3" ? std::optional<std::string>{"Tek çekim"} : std::nullopt;
    }
    bool currencyKnown(std::int32_t) override { return false; }
    double todaysRate(std::int32_t) override { return 0; }
    bool cardNumberValid(const std::string&) override { return true; }
    bool codeKnown(Code, const std::string&) override { return true; }
    std::optional<CollectionCustomer> customer(const std::string& code) override {
        return code == "M001" ? std::optional<CollectionCustomer>{{"Birinci müşteri", "P1"}} : std::nullopt;
    }
    CollectionRows openRows(const std::string& customer, const std::string& document,
                            const std::string& dateText) override {
        opened.push_back(customer + "|" + document + "|" + dateText);
        return kept;
    }
    std::optional<std::string> refusal(CollectionEntry& entry) override {
        if (entry.amount > 1000) return "Tutar";
        return std::nullopt;
    }

    std::vector<std::string> opened;
    CollectionRows kept;
};

/// A form without an amount, on 5 March 2024 at cash box 01, whose customer and document the person names.
const QuickCollectionSheet withoutAmount{.cashBox = "01", .dateText = "05.03.2024", .showDate = true, .salesmen = true};

TEST(QuickCollectionForm, LeaveWithOkOnlyWhenTheRowsMakeUpTheAmount) {
    test::startToolkit();
    test::TestCompany company;
    const test::TestSession session{company};
    Desk desk;
    QStringList boxes;
    const auto answerBox = [&boxes](QWidget& box) {
        boxes << static_cast<QMessageBox&>(box).text();
        QTest::keyClick(&box, Qt::Key_Return);
    };
    const Person person{{[](QWidget& form) {
                             settle();
                             type(form, "Tutar", "1200");
                             field(form, "golge_text").setFocus(Qt::TabFocusReason);
                             settle();
                             EXPECT_EQ(focused(), "Tutar") << "the server refuses the row";
                             EXPECT_EQ(gridCell(form, 1, 1), "");
                             type(form, "Tutar", "500");
                             tabUntilStored(form, 1);
                             click(form, "btnTamam"); // 500 of 800: refused
                             form.activateWindow();
                             QTest::keyClick(&form, Qt::Key_Escape); // a row would be lost
                             ASSERT_TRUE(form.isVisible());
                             form.activateWindow();
                             type(form, "TahsilatTipi", "K3");
                             tab(form);
                             type(form, "Tutar", "300");
                             tabUntilStored(form, 2);
                             click(form, "btnTamam");
                         },
                         answerBox, answerBox}};
    const auto answer =
        ui::ServerWindows{}.collect(sessionWindowHost(), {.amount = 800, .dateText = "01.06.2026"}, desk);
    ASSERT_TRUE(answer.has_value());
    ASSERT_THAT(answer->entries, testing::SizeIs(2));
    EXPECT_EQ(answer->entries[0].contract, "NAKİT");
    EXPECT_EQ(answer->entries[0].amount, 500);
    EXPECT_EQ(answer->entries[1].contract, "K3");
    EXPECT_EQ(answer->entries[1].amount, 300);
    EXPECT_THAT(boxes, testing::SizeIs(2));
}

TEST(QuickCollectionForm, WithoutAnAmountTakeTheRowsOfTheCustomerAndDocumentThatThePersonNames) {
    test::startToolkit();
    test::TestCompany company;
    const test::TestSession session{company};
    Desk desk;
    desk.kept.entries = {{.contract = "NAKİT", .amount = 40}};
    const Person person{{[&desk](QWidget& form) {
        settle();
        EXPECT_TRUE(form.findChild<QWidget*>("pnlUst")->isEnabled());
        EXPECT_EQ(focused(), "BelgeNo");
        type(form, "BelgeNo", "123");
        tab(form);
        EXPECT_EQ(focused(), "IsTarih");
        // Leaving the panel without a customer goes back to it.
        tab(form);
        EXPECT_EQ(focused(), "CariKodu");
        EXPECT_THAT(desk.opened, IsEmpty());
        type(form, "CariKodu", "M009");
        tab(form);
        EXPECT_EQ(focused(), "CariKodu") << "an unknown customer";
        type(form, "CariKodu", "M001");
        tab(form);
        EXPECT_EQ(field(form, "CariKoduAck").text(), "Birinci müşteri");
        EXPECT_EQ(field(form, "PlasiyerKodu").text(), "P1");
        tab(form);
        tab(form);
        EXPECT_THAT(desk.opened, ElementsAre("M001|123|05.03.2024"));
        EXPECT_FALSE(form.findChild<QWidget*>("pnlUst")->isEnabled());
        EXPECT_EQ(focused(), "TahsilatTipi");
        EXPECT_EQ(gridCell(form, 5, 1), "40,00") << "the rows kept under that key";
        EXPECT_EQ(field(form, "PlasiyerKodu").text(), "P1") << "the customer's salesman for new rows";
        type(form, "Tutar", "25");
        tabUntilStored(form, 2);
        click(form, "btnTamam"); // no amount to make up
    }}};
    const auto answer = ui::ServerWindows{}.collect(sessionWindowHost(), withoutAmount, desk);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->customerCode, "M001");
    EXPECT_EQ(answer->documentNumber, "123");
    ASSERT_THAT(answer->entries, testing::SizeIs(2));
    EXPECT_EQ(answer->entries[1].amount, 25);
    EXPECT_EQ(answer->entries[1].salesmanCode, "P1");
}

TEST(QuickCollectionForm, LockTheRowsThatTheBankHasHandled) {
    test::startToolkit();
    test::TestCompany company;
    const test::TestSession session{company};
    Desk desk;
    desk.kept.bankLocked = true;
    QString told;
    QPointer<QWidget> opened;
    auto sheet = withoutAmount;
    sheet.customerCode = "M001";
    sheet.documentNumber = "000000000000007";
    sheet.documentNumberFixed = true; // the next cash voucher's
    const Person person{{[&opened](QWidget& form) {
                             opened = &form;
                             settle();
                             EXPECT_FALSE(field(form, "BelgeNo").isEnabled());
                             EXPECT_EQ(focused(), "CariKodu");
                             tab(form);
                             tab(form);
                             settle();
                             EXPECT_FALSE(form.findChild<QWidget*>("pnlTahsilat")->isEnabled());
                             EXPECT_FALSE(form.findChild<QWidget*>("pnlMenu")->isEnabled());
                         },
                         [&told, &opened](QWidget& box) {
                             told = static_cast<QMessageBox&>(box).text();
                             QTest::keyClick(&box, Qt::Key_Return);
                             settle();
                             // Nothing was changed, so the person may leave.
                             ASSERT_TRUE(opened);
                             opened->activateWindow();
                             QTest::keyClick(opened.data(), Qt::Key_Escape);
                         }}};
    EXPECT_FALSE(ui::ServerWindows{}.collect(sessionWindowHost(), sheet, desk).has_value());
    EXPECT_THAT(desk.opened, ElementsAre("M001|000000000000007|05.03.2024"));
    EXPECT_EQ(told, "belge ile ilgili tahsilat işlemi yapıldığı için değişiklik yapamazsınız.");
}

TEST(QuickCollectionForm, TakeACurrencyFromTheLookupOverTheSystemsTable) {
    test::startToolkit();
    test::TestCompany company;
    company.addSample();
    const test::TestSession session{company};
    Desk desk;
    auto sheet = withoutAmount;
    sheet.currencyTracked = true;
    sheet.multiCurrencyCustomers = true;
    sheet.currencyTable = QualifiedTableName("Kavrin", "KUR").str();
    const Person person{{[](QWidget& form) {
                             settle();
                             QTest::mouseClick(form.findChild<QToolButton*>("DovizTipiRhb"), Qt::LeftButton);
                             settle();
                             EXPECT_EQ(field(form, "DovizTipi").text(), "1");
                             form.activateWindow();
                             QTest::keyClick(&form, Qt::Key_Escape);
                         },
                         [](QWidget&) {
                             settle();
                             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                         }}};
    EXPECT_FALSE(ui::ServerWindows{}.collect(sessionWindowHost(), sheet, desk).has_value());
}

TEST(MessageCollector, ShowTheComplaintsOneAtATimeAndDropThemOnOk) {
    test::startToolkit();
    test::TestCompany company;
    const test::TestSession session{company};
    THataForm collected;
    collected.inform("Belgenin kalemleri var");
    collected.HataEkle(Severity::warning, "Kapalı fatura için tahsilat girilmemiş.", 700, 0);
    collected.addError("Stok yetersiz");
    const Person person{{[](QWidget& form) {
        settle();
        // From the first complaint, with its code; a code of 0 is hidden.
        EXPECT_EQ(label(form, "lblMesaj"), "Kapalı fatura için tahsilat girilmemiş.");
        EXPECT_EQ(label(form, "lblSayac"), "2 / 3");
        EXPECT_EQ(field(form, "edKod1").text(), "700");
        EXPECT_TRUE(field(form, "edKod1").isVisibleTo(&form));
        EXPECT_FALSE(field(form, "edKod2").isVisibleTo(&form));
        EXPECT_EQ(focused(), "btnTamam");
        click(form, "btnIleri");
        EXPECT_EQ(label(form, "lblMesaj"), "Stok yetersiz");
        EXPECT_FALSE(form.findChild<QPushButton*>("btnIleri")->isEnabled());
        click(form, "btnGeri");
        click(form, "btnGeri");
        EXPECT_EQ(label(form, "lblMesaj"), "Belgenin kalemleri var.");
        EXPECT_FALSE(form.findChild<QPushButton*>("btnGeri")->isEnabled());
        EXPECT_FALSE(field(form, "edKod1").isVisibleTo(&form));
        click(form, "btnTamam");
    }}};
    collected.HatalariGoster();
    EXPECT_THAT(collected.entries(), IsEmpty());

    // Closed without OK, the window leaves them to the owner.
    collected.addError("Stok yetersiz");
    const Person closing{{[](QWidget& form) {
        settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    }}};

    collected.HatalariGoster();
    EXPECT_THAT(collected.entries(), testing::SizeIs(1));
    collected.clear();

    // Information alone is dropped without a window.
    collected.inform("Kaydedildi");
    collected.HatalariGoster();
    EXPECT_THAT(collected.entries(), IsEmpty());
}

} // namespace
} // namespace talvoren
