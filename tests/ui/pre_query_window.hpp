#pragma once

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
inline std::vector<std::string> listed(TBasisRaporForm& report) {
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

} // namespace
} // namespace talvoren
