#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/reporting/report_thread.hpp"
#include "core/services/window_host.hpp"
#include "printing/channel/draft_print.hpp"
#include "reports/filters/pre_query_forms.hpp"
#include "reports/viewer/pre_query.hpp"
#include "reports/viewer/report_form.hpp"
#include "suite/built_in_libraries.hpp"
#include "ui/grids/composite_grid.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/reports/pre_query_form.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace talvoren {
namespace {

using test::press;
using test::settle;
using testing::ElementsAre;
using enum ReportCode;

constexpr char accounts[] = "SELECT CARI_KOD, CARI_ISIM, CARI_IL, RISK_SINIRI, KAYITTARIHI FROM TBLCASABIT";

/// A report that lists the first column of its query, restricted and sorted by the report form's settings.
class ListReport final : public TRaporThread {
public:
    ListReport(TBasisRaporForm& form, SqlText query) : TRaporThread{form}, form_{form}, query_{std::move(query)} {}
    ~ListReport() override { Stop(); }

private:
    void Calistir() override {
        BuildFilterWhere(query_, form_.ReportData_.array());
        BuildFilterOrderBy(query_, form_.ReportData_.array());
        TXQuery rows;
        for (rows.OpenSQL(query_); !rows.Eof() && !IsCancelled(); rows.MoveNext()) {
            const auto code = rows.Fields(0).AsString();
            if (!SyncCall([&] {
                    form_.HucreYaz(code, 0, row_, 1);
                    form_.SonrakiSatir(row_);
                }))
                return;
        }
    }

    TBasisRaporForm& form_;
    SqlText query_;
    int row_ = 1;
};

/// What a run left in the sheet's first column.
std::vector<std::string> listed(TBasisRaporForm& report) {
    std::vector<std::string> codes;
    for (int row = 1; row <= report.RaporBook.LastRow(); ++row) codes.push_back(report.RaporBook.TextRC(row, 1));
    return codes;
}

/// The accounts list: its pre-query form starts the report on the report form, which runs without its window.
class AccountsPreQuery final : public TOnSorguForm {
public:
    AccountsPreQuery() : TOnSorguForm{10, 7, "CARILISTE"} {
        Caption = "Cari Listesi";
        stquery = accounts;
        SahaLB = {"Kod", "Unvan", "İl", "Risk", "Kayıt Tarihi"};
        OrderSahaLB = SahaLB;
    }

    void RaporBtn1Click() override {
        report = std::make_unique<TBasisRaporForm>(ReportData::forReportForm());
        kept = RaporFormunaAktar(*report);
        report->RaporuBaslat(std::make_unique<ListReport>(*report, SqlText{accounts}));
        if (report->RaporBitene() != nullptr) throw std::runtime_error{"the report failed"};
    }

    std::unique_ptr<TBasisRaporForm> report;
    TRaporFormAyarlari kept;
};

/// The stock reports' form over the stock view, starting a list of the items its rows select.
class StockPreQuery final : public TStokRap_OnSorguForm {
public:
    explicit StockPreQuery(bool configurationCodes = false)
        : TStokRap_OnSorguForm{4, 12, "STOKLISTE", false, configurationCodes} {
        Caption = "Stok Listesi";
    }

    void RaporBtn1Click() override {
        report = std::make_unique<TBasisRaporForm>(ReportData::forReportForm());
        kept = RaporFormunaAktar(*report);
        general = AddGeneralRestrictions(report->ReportData_, kept.KisitSayisi);
        report->RaporuBaslat(std::make_unique<ListReport>(*report, SqlText{"SELECT STOK_KODU FROM STOKANA"}));
        if (report->RaporBitene() != nullptr) throw std::runtime_error{"the report failed"};
    }

    /// The condition kinds of the rows the run had.
    std::vector<int> kinds() const {
        std::vector<int> each;
        for (int row = 0; row < general; ++row) each.push_back(report->ReportData_.read<conditionKind>(row));
        return each;
    }

    std::unique_ptr<TBasisRaporForm> report;
    TRaporFormAyarlari kept;
    int general = 0;
};

class PreQueryWindow : public test::WindowTest {
protected:
    PreQueryWindow() { demo.addSample(); }
    ~PreQueryWindow() override {
        std::vector<QPointer<QWidget>> forms;
        for (auto* window : QApplication::topLevelWidgets())
            if (window->objectName() == "OnSorguForm") forms.emplace_back(window);
        for (auto& form : forms) delete form.data();
    }

    /// Opens the form's window as the server does, and waits until the person works in it.
    QWidget& open(std::shared_ptr<TOnSorguForm> form) {
        EXPECT_TRUE(OnSorguFormuAc(std::move(form)));
        window_ = &test::workingWindow("OnSorguForm");
        return *window_;
    }

    template <typename Control = QWidget>
    Control& control(const char* name) {
        return test::child<Control>(*window_, name);
    }
    QListWidget& list(const char* name) { return control<QListWidget>(name); }
    void click(const char* name) {
        QTest::mouseClick(&control<QAbstractButton>(name), Qt::LeftButton);
        settle();
    }
    std::vector<std::string> items(const char* name) {
        std::vector<std::string> texts;
        for (int row = 0; row < list(name).count(); ++row) texts.push_back(list(name).item(row)->text().toStdString());
        return texts;
    }

    /// Picks the field in the field list by keys and adds it with Space.
    void addField(const char* fields, int row) {
        auto& from = list(fields);
        from.setFocus();
        from.setCurrentRow(0);
        for (int step = 0; step < row; ++step) press(&from, Qt::Key_Down);
        press(&from, Qt::Key_Space);
    }

    /// Opens the last restriction row with Space, steps down the kind list, types the value and accepts. The
    /// toolkit's key clicks type Latin-1 letters alone.
    void condition(int kindSteps, const QString& value, bool orJoined = false, bool negated = false) {
        auto& rows = list("KisitLB");
        rows.setFocus();
        rows.setCurrentRow(rows.count() - 1);
        press(&rows, Qt::Key_Space);
        ASSERT_EQ(test::focused(), "KisitTurCombo");
        for (int step = 0; step < kindSteps; ++step) press(QApplication::focusWidget(), Qt::Key_Down);
        press(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        if (!value.isEmpty()) {
            ASSERT_EQ(test::focused(), "Value1Edit");
            QTest::keyClicks(QApplication::focusWidget(), value);
        }
        if (orJoined) click("AndOrRG_1");
        if (negated) click("NotRG_1");
        click("ButtonTamam");
    }

    QPointer<QWidget> window_;
};

TEST_F(PreQueryWindow, ConditionsBuiltByKeysAndClicksRunTheReportOverTheirRows) {
    auto form = std::make_shared<AccountsPreQuery>();
    open(form);
    EXPECT_EQ(control<QTabWidget>("PageControl").currentWidget()->objectName(), "KisitTabSheet");
    EXPECT_TRUE(control<QPushButton>("RaporBtn1").isEnabled()) << "no restriction is a valid list";

    // ( İl = Ankara OR Unvan = O'Neill Trading ) AND Risk >= 0, sorted by Kod descending.
    click("tbParBasla");
    addField("SahaLB", 2);
    EXPECT_FALSE(control<QPushButton>("RaporBtn1").isEnabled()) << "a condition not yet accepted";
    condition(0, "Ankara");
    addField("SahaLB", 1);
    condition(0, "O'Neill Trading", true);
    EXPECT_TRUE(control<QToolButton>("tbParBitir").isEnabled());
    click("tbParBitir");
    addField("SahaLB", 3);
    condition(4, "0");
    EXPECT_THAT(items("KisitLB"), ElementsAre("(", "İl", "Unvan", ")", "Risk"));
    EXPECT_TRUE(control<QPushButton>("RaporBtn1").isEnabled());

    // The selected row shows its condition without opening it.
    list("KisitLB").setCurrentRow(2);
    settle();
    EXPECT_EQ(control<QLineEdit>("Value1Edit").text(), "O'Neill Trading");
    EXPECT_TRUE(control<QRadioButton>("AndOrRG_1").isChecked());
    EXPECT_FALSE(control<QComboBox>("KisitTurCombo").isEnabled());

    control<QTabWidget>("PageControl").setCurrentWidget(&control<QWidget>("SiralamaTabSheet"));
    click("SiralamaRG_1");
    addField("OrderSahaLB", 0);
    EXPECT_THAT(items("OrderLB"), ElementsAre("Kod"));
    EXPECT_TRUE(control<QCheckBox>("KumDokCB").isEnabled());

    click("RaporBtn1");
    ASSERT_NE(form->report, nullptr);
    EXPECT_EQ(form->kept.KisitSayisi, 5);
    EXPECT_THAT(listed(*form->report), ElementsAre("M003", "M002"));
    EXPECT_THAT(demo.rows("SELECT CARI_KOD FROM TBLCASABIT WHERE (CARI_IL = 'Ankara' OR CARI_ISIM = 'O''Neill "
                          "Trading') AND RISK_SINIRI >= 0 ORDER BY CARI_KOD DESC"),
                ElementsAre("M003", "M002"));
    // The form stays open, reset for the next run.
    EXPECT_TRUE(items("KisitLB").empty());
    EXPECT_TRUE(items("OrderLB").empty());
    EXPECT_FALSE(control<QCheckBox>("KumDokCB").isEnabled());
    window_->close();
    settle();
    EXPECT_TRUE(window_.isNull()) << "the window frees itself and its form";
}

TEST_F(PreQueryWindow, AReopenedConditionKeepsItsQuoteAndAPanelHoldsThePage) {
    auto form = std::make_shared<AccountsPreQuery>();
    open(form);
    addField("SahaLB", 1);
    condition(0, "O'Neill Trading");
    EXPECT_EQ(form->Ayarlar.read<conditionValue>(0), "'O''Neill Trading'");

    auto& rows = list("KisitLB");
    rows.setFocus();
    press(&rows, Qt::Key_Space);
    EXPECT_EQ(control<QLineEdit>("Value1Edit").text(), "O'Neill Trading") << "as typed, the quote kept";
    EXPECT_FALSE(control<QWidget>("Button_Panel").isEnabled()) << "an open condition holds the commands";
    auto& pages = control<QTabWidget>("PageControl");
    pages.setCurrentIndex(2);
    EXPECT_EQ(pages.currentWidget()->objectName(), "KisitTabSheet") << "and the page";
    click("ButtonTamam");
    EXPECT_EQ(form->Ayarlar.read<conditionValue>(0), "'O''Neill Trading'") << "accepted again, stored unchanged";
    EXPECT_TRUE(control<QWidget>("Button_Panel").isEnabled());

    // A kind left unchosen keeps the focus; Delete removes the row.
    addField("SahaLB", 4);
    rows.setFocus();
    rows.setCurrentRow(1);
    press(&rows, Qt::Key_Space);
    control<QComboBox>("KisitTurCombo").setCurrentIndex(-1);
    press(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(test::focused(), "KisitTurCombo");
    click("ButtonIpt");
    EXPECT_FALSE(control<QPushButton>("RaporBtn1").isEnabled()) << "a condition row without its field";
    rows.setFocus();
    rows.setCurrentRow(1);
    press(&rows, Qt::Key_Delete);
    EXPECT_THAT(items("KisitLB"), ElementsAre("Unvan"));
    EXPECT_TRUE(control<QPushButton>("RaporBtn1").isEnabled());
}

TEST_F(PreQueryWindow, ADateRangeIsTypedIntoTheDateEditorsAndABadDateStoresNothing) {
    demo.execute("UPDATE TBLCASABIT SET KAYITTARIHI = '2026-03-15' WHERE CARI_KOD = 'M002'\n"
                 "UPDATE TBLCASABIT SET KAYITTARIHI = '2026-04-01' WHERE CARI_KOD <> 'M002'");
    auto form = std::make_shared<AccountsPreQuery>();
    open(form);
    addField("SahaLB", 4);
    auto& rows = list("KisitLB");
    rows.setFocus();
    press(&rows, Qt::Key_Space);
    for (int step = 0; step < 5; ++step) press(QApplication::focusWidget(), Qt::Key_Down); // between
    press(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    ASSERT_EQ(test::focused(), "Tarih1");
    EXPECT_FALSE(control<QWidget>("Value1Edit").isVisible());
    EXPECT_TRUE(control<QWidget>("Tarih2").isVisible());
    QTest::keyClicks(QApplication::focusWidget(), "31022026");
    press(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(test::focused(), "Tarih2");
    QTest::keyClicks(QApplication::focusWidget(), "31032026");
    click("ButtonTamam");
    EXPECT_EQ(test::focused(), "Tarih1") << "no 31 February";
    EXPECT_EQ(form->Ayarlar.read<conditionField>(0), noReportValue);
    test::type(*window_, "Tarih1", "01032026");
    click("ButtonTamam");
    EXPECT_EQ(form->Ayarlar.read<conditionKind>(0), 5);

    rows.setFocus();
    press(&rows, Qt::Key_Space);
    EXPECT_EQ(control<QLineEdit>("Tarih1").text(), "01.03.2026");
    EXPECT_EQ(control<QLineEdit>("Tarih2").text(), "31.03.2026");
    click("ButtonIpt");
    click("RaporBtn1");
    EXPECT_THAT(listed(*form->report), ElementsAre("M002"));
}

/// Two print queues that print nothing.
struct TwoQueues final : SpoolerPort {
    std::unique_ptr<RawJob> open(int) override { throw std::logic_error{"nothing prints here"}; }
    std::vector<std::string> printers() const override { return {"Muhasebe", "Depo"}; }
};

TEST_F(PreQueryWindow, ThePrinterSetUpBeforeADraftRunChoosesItsPrintQueue) {
    auto ports = builtInLibraries();
    ports.plug<SpoolerPort>(std::make_shared<TwoQueues>());
    const test::TestSession printing{demo, ports};
    auto form = std::make_shared<AccountsPreQuery>();
    open(form);
    control<QTabWidget>("PageControl").setCurrentWidget(&control<QWidget>("PrintTabSheet"));
    click("TaslakCB");
    click("YaziciAyar");
    const test::Person person{{[](QWidget& dialog) {
        EXPECT_EQ(dialog.objectName(), "pdGenel");
        press(QApplication::focusWidget(), Qt::Key_Down);
        press(QApplication::focusWidget(), Qt::Key_Down);
        press(QApplication::focusWidget(), Qt::Key_Return);
    }}};
    click("RaporBtn1");
    settle();
    ASSERT_NE(form->report, nullptr);
    EXPECT_TRUE(form->report->Draft);
    EXPECT_EQ(form->report->ReportPrinterIndex, 1) << "Depo, the second queue";
}

TEST_F(PreQueryWindow, HelpWithoutTheHelpSystemSaysItCannotBeHad) {
    open(std::make_shared<AccountsPreQuery>());
    click("HelpBtn1");
    settle();
    QMessageBox* box = nullptr;
    for (auto* window : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<QMessageBox*>(window); shown && shown->isVisible()) box = shown;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), "Ondradll.dll dosyasından yardım sistemi fonksiyonu alınamadı");
    box->close();
    settle();
}

TEST_F(PreQueryWindow, ADraftSavedWithItsScalesIsReadBackByTheModulesMessage) {
    auto form = std::make_shared<AccountsPreQuery>();
    open(form);
    addField("SahaLB", 2);
    condition(0, "Dublin");
    control<QTabWidget>("PageControl").setCurrentWidget(&control<QWidget>("tsOlcek"));
    auto& scales = control<ui::TKavCompGrid>("ncOlcek");
    scales.setFocus();
    scales.setCurrentIndex(scales.model()->index(2, 0)); // "Tutar", NDS kind 3
    press(&scales, Qt::Key_Space);
    press(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), "1000");
    press(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->Olcek(3), "1,000");
    EXPECT_EQ(scales.Cells(1, 3), "1,000");
    click("btnSakla");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM KAVRIN..RAPSVDIR WHERE RAPOR_ID = 'CARILISTE'"), "1");
    window_->close();
    settle();

    auto again = std::make_shared<AccountsPreQuery>();
    auto& window = open(again);
    EXPECT_TRUE(items("KisitLB").empty());
    ui::sendMessage(&window, {static_cast<ui::Msg>(1084), 1085});
    settle();
    EXPECT_THAT(items("KisitLB"), ElementsAre("İl"));
    EXPECT_EQ(control<ui::TKavCompGrid>("ncOlcek").Cells(1, 3), "1,000");
}

class StockPreQueryWindow : public PreQueryWindow {
protected:
    StockPreQueryWindow() {
        demo.execute("UPDATE TBLSTSABIT SET GRUP_KODU = 'MUT' WHERE STOK_KODU IN ('K001', 'K002')\n"
                     "UPDATE TBLSTSABIT SET GRUP_KODU = 'TEKS', KOD_1 = 'O''K' WHERE STOK_KODU IN ('K002', 'K003')");
        form->FormCreate();
    }

    std::shared_ptr<StockPreQuery> form = std::make_shared<StockPreQuery>();
};

TEST_F(StockPreQueryWindow, TheGeneralFieldsTypedBecomeRowsAfterThePersonsOwn) {
    open(form);
    EXPECT_EQ(control<QTabWidget>("PageControl").currentWidget()->objectName(), "GenelKisit_TSheet");
    test::type(*window_, "Grup_Kodu", "TEKS");
    test::type(*window_, "Kod1", "O'K");
    control<QTabWidget>("PageControl").setCurrentWidget(&control<QWidget>("KisitTabSheet"));
    addField("SahaLB", form->SahaNoBul("STOK_ADI"));
    condition(6, "Su%", false, true); // not like
    click("RaporBtn1");
    ASSERT_NE(form->report, nullptr);
    EXPECT_EQ(form->general, 5) << "the person's row in brackets, then the group code and code 1";
    EXPECT_EQ(form->report->ReportData_.read<conditionValue>(4), "'O''K'");
    EXPECT_THAT(listed(*form->report), ElementsAre("K003"));
    EXPECT_THAT(demo.rows("SELECT STOK_KODU FROM STOKANA WHERE NOT STOK_ADI LIKE 'Su%' AND GRUP_KODU = 'TEKS' AND "
                          "KOD_1 = 'O''K'"),
                ElementsAre("K003"));
}

TEST_F(StockPreQueryWindow, TheStockCodeLookupFillsItsFieldAndAnEmptyPageAddsNoRow) {
    open(form);
    const test::Person person{{[](QWidget& lookup) {
        settle();
        test::type(lookup, "edAra", "K003");
        press(QApplication::focusWidget(), Qt::Key_Return);
    }}};
    click("srok_kodu_reh");
    settle();
    EXPECT_EQ(test::field(*window_, "Stok_kodu_edit").text(), "K003");
    click("RaporBtn1");
    EXPECT_THAT(listed(*form->report), ElementsAre("K003"));

    test::field(*window_, "Stok_kodu_edit").clear();
    click("RaporBtn1");
    EXPECT_EQ(form->general, 0);
    EXPECT_EQ(listed(*form->report).size(), 5U);
}

TEST_F(StockPreQueryWindow, GroupCodesChosenTogetherInTheLookupSelectTheirItems) {
    demo.execute(
        "INSERT INTO STGRUP (GRUP_KOD, GRUP_ISIM) VALUES ('MUT', 'Mutfak'), ('TEKS', 'Tekstil'), ('YAP', 'Yapı')");
    open(form);
    const test::Person person{{[](QWidget& lookup) {
        settle();
        // Marks stay through a search; the second Insert on a row clears its mark.
        press(QApplication::focusWidget(), Qt::Key_Insert);
        test::type(lookup, "edAra", "T");
        press(QApplication::focusWidget(), Qt::Key_Insert);
        test::type(lookup, "edAra", "Y");
        press(QApplication::focusWidget(), Qt::Key_Insert);
        press(QApplication::focusWidget(), Qt::Key_Insert);
        press(QApplication::focusWidget(), Qt::Key_Return);
    }}};
    click("grup_kodu_reh");
    settle();
    EXPECT_EQ(test::field(*window_, "Grup_Kodu").text(), "\r('MUT','TEKS')\r");
    click("RaporBtn1");
    EXPECT_THAT(form->kinds(), ElementsAre(10));
    EXPECT_THAT(listed(*form->report), ElementsAre("K001", "K002", "K003"));
    EXPECT_THAT(demo.rows("SELECT STOK_KODU FROM STOKANA WHERE GRUP_KODU IN ('MUT', 'TEKS') ORDER BY STOK_KODU"),
                ElementsAre("K001", "K002", "K003"));
}

TEST_F(StockPreQueryWindow, OnlyConfiguredItemsIsOfferedWhereTheCompanyConfiguresItsItems) {
    open(form);
    EXPECT_FALSE(control("cbSadeceEsnekStok").isVisibleTo(window_));
    EXPECT_EQ(window_->findChild<QWidget*>("FrYapKod"), nullptr);
    window_->close();
    settle();

    demo.execute("UPDATE TBLSTSABIT SET YAPILANDIR = 'E' WHERE STOK_KODU IN ('K002', 'K004')");
    company().EsnekYapi = true;
    auto offering = std::make_shared<StockPreQuery>(true);
    offering->FormCreate();
    open(offering);
    EXPECT_TRUE(control("cbSadeceEsnekStok").isVisibleTo(window_));
    EXPECT_TRUE(control("FrYapKod").isVisibleTo(window_));
    click("cbSadeceEsnekStok");
    click("RaporBtn1");
    company().EsnekYapi = false;
    EXPECT_THAT(offering->kinds(), ElementsAre(0));
    EXPECT_THAT(listed(*offering->report), ElementsAre("K002", "K004"));
}

/// An accounting report's form that keeps what the person left in "include branches" when the report starts.
class LedgerPreQuery final : public TMuhOnSorguFrm {
public:
    LedgerPreQuery() : TMuhOnSorguFrm{12, 3, "MIZAN"} { Caption = "Mizan"; }
    void RaporBtn1Click() override { branches.push_back(SubeDahil); }
    std::vector<bool> branches;
};

TEST_F(PreQueryWindow, IncludeBranchesIsOfferedInTheHeadOfficeAndHandedOverAsClicked) {
    company().vouchersByBranch = true;
    company().MerkezSubeMi = true;
    auto form = std::make_shared<LedgerPreQuery>();
    form->FormCreate();
    open(form);
    EXPECT_EQ(control<QTabWidget>("PageControl").currentWidget()->objectName(), "TabGenelKst");
    auto& branches = control<QCheckBox>("SubeDahil");
    EXPECT_TRUE(branches.isVisible());
    EXPECT_FALSE(branches.isChecked());
    click("RaporBtn1");
    QTest::mouseClick(&branches, Qt::LeftButton, {}, QPoint{4, branches.height() / 2});
    click("RaporBtn1");
    EXPECT_THAT(form->branches, ElementsAre(false, true));
}

TEST_F(PreQueryWindow, TheProjectRangeTakesKnownCodesAndKeepsTheFocusOnAnUnknownOne) {
    demo.execute("INSERT INTO TBLPROJE (PROJE_KODU, PROJE_ACIKLAMA) VALUES ('P1', 'Depo'), ('P9', 'Ofis')");
    TProjeRehber range;
    ui::TKavForm page{sessionWindowHost(), nullptr, ui::WithModule{4, 12}};
    ui::TProjeRehber frame{range, &page};
    QLineEdit after{&page};
    after.move(0, 80);
    ASSERT_TRUE(test::showActive(page));
    test::type(page, "edtProjealt", "P1");
    press(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(test::focused(), "edtProjeust") << "a project that exists is copied up";
    EXPECT_EQ(test::field(page, "edtProjeust").text(), "P1");
    test::type(page, "edtProjeust", "P5");
    press(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(test::focused(), "edtProjeust") << "no project P5";
    test::type(page, "edtProjeust", "P9");
    press(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_NE(test::focused(), "edtProjeust");
    EXPECT_EQ(range.GetCondition(), "( PROJE_KODU >= 'P1' AND PROJE_KODU <= 'P9')");
    test::type(page, "edtProjealt", "X");
    press(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(test::focused(), "edtProjealt");
}

} // namespace
} // namespace talvoren
