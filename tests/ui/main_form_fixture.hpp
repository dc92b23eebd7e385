/*
 * Sets up what the main form tests share: a sample company, a session with the chart library
 * plugged in, a query over the accounts, and doubles for the cards, report sheets, windows and
 * process object around the form. A test calls open(), or fills main itself when hooks or settings
 * must be ready before the form is shown, and only then uses openCard(), item() or button().
 * Failures appear in top-level windows, which shownFailure() reads and closeShown() closes.
 */
#pragma once

#include "core/data/query.hpp"
#include "core/parameters/session_lists.hpp"
#include "core/services/window_host.hpp"
#include "core/sql/sql_text.hpp"
#include "printing/charts/chart_caller.hpp"
#include "suite/built_in_libraries.hpp"
#include "support/company/test_company.hpp"
#include "support/company/test_session.hpp"
#include "ui/barcode/data_matrix_reader.hpp"
#include "ui/controls/typed_edit.hpp"
#include "ui/exceptions/exception_display.hpp"
#include "ui/forms/exception_event.hpp"
#include "ui/forms/plain_form.hpp"
#include "ui/forms/warning.hpp"
#include "ui/grids/string_grid.hpp"
#include "ui/main/main_form.hpp"
#include "ui/test_toolkit.hpp"

#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <cstdlib>

namespace talvoren {
namespace {

using test::TestCompany;
using test::TestSession;
using testing::ElementsAre;
using ui::Msg;

/// A card over the account query: an edit bound to the name, and the record commands it was sent.
class Card : public ui::TFormChild {
public:
    Card(TXQuery& account, int program) : TFormChild{sessionWindowHost(), nullptr, ui::WithModule{5, program}} {
        name.setObjectName("CARI_ISIM");
        name.bind(bindField(account, "CARI_ISIM"));
        name.setGeometry(4, 4, 200, 24);
        resize(260, 120);
    }

    std::vector<ui::RecordCommand> commands;
    ui::TKavEdit name{this};

protected:
    // Record commands are noted and answered with 0, and the toolbar's query still moves after
    // that answer. All other messages go to the base class.
    std::optional<std::int32_t> windowMessage(const ui::WindowMessage& message) override {
        if (message.id != Msg::recordCommand) return TFormChild::windowMessage(message);
        commands.push_back(static_cast<ui::RecordCommand>(message.wParam));
        return 0;
    }
};

/// A report sheet whose user may not take its cells.
class Sheet : public ui::TFormChild, public ui::IReportSheet {
public:
    Sheet() : TFormChild{sessionWindowHost(), nullptr, ui::WithModule{5, 40}} {}
    // Throwing here refuses the right, so edits stays empty as long as the form asks before it
    // calls sheetEdit.
    void RaporFormYetkiKontrol() override { throw ui::EKavrinWarning{"Rapor yetkiniz yok"}; }
    void sheetEdit(Edit edit) override { edits.push_back(edit); }
    std::vector<Edit> edits;
};

/// Whatever reaches a window: the host program's, another module's main form, the macro window.
class Receiver : public QWidget {
public:
    std::vector<ui::WindowMessage> messages;
    std::int32_t answer = 0;

protected:
    // A plain Qt event goes on to QWidget. A carried window message is noted, answered with the
    // value in answer, and goes no further.
    bool event(QEvent* event) override {
        auto* carried = ui::windowMessageIn(event);
        if (carried == nullptr) return QWidget::event(event);
        messages.push_back(carried->message());
        carried->answer(answer);
        return true;
    }
};

/// The process-management object, as far as the main form sees it.
class FakeProcessControl : public ui::TZPMX {
public:
    // Calls are logged as the method's name, followed by its number where one is noted, as in
    // "SureciBaslat 5". The flags below decide what the questions answer.
    std::vector<std::string> calls;
    bool hasMap = true;
    bool claims = false;
    bool mayClose = true;

    bool HaritaVar(int, int) override { return hasMap; }
    void SonrakiAdim(int value) override { calls.push_back("SonrakiAdim " + std::to_string(value)); }
    void SureciBaslat(int module) override { calls.push_back("SureciBaslat " + std::to_string(module)); }
    void Yerlestir(int) override {}
    void SureciDurdur() override { calls.push_back("SureciDurdur"); }
    void SureciKes() override { calls.push_back("SureciKes"); }
    bool KapanabilirMi() override { return mayClose; }
    // The steps come one to a line, with blanks around "Sevk" and a line break after the last.
    QString YolHaritasi() override { return "Sipariş\n Sevk \nFatura\n"; }
    bool ModulDegistir(int, int) override {
        calls.push_back("ModulDegistir");
        return true;
    }
    void EkDosyalariGoster(const QString&) override {}
    int EkDosyaSayisi() override { return 0; }
    QString EkDosyalar() override { return {}; }
    bool MenulerAcik() override { return false; }
    bool FormSurecte(ui::WindowHandle) override { return claims; }
    bool BaslatilabilirMi() override { return true; }
};

class MainForm : public testing::Test {
protected:
    MainForm() {
        test::startToolkit();
        demo.addSample();
        account.TableName = "TBLCASABIT";
        account.MasterFields = {"CARI_KOD"};
        account.OpenSQL("SELECT * FROM TBLCASABIT ORDER BY CARI_KOD");
    }
    // Boxes left open would be found by the next test's shownFailure(). The form still exists
    // here, since members are destroyed after this body.
    ~MainForm() override {
        for (auto* box : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(box) != nullptr || qobject_cast<ui::TKavExceptionForm*>(box) != nullptr)
                delete box;
    }

    // The process hook is set before show() and gives the object away, so control is empty once
    // the form has asked for it. A test that wants to read calls afterwards must keep a raw
    // pointer.
    ui::TBasGFrm& open() {
        main.emplace(sessionWindowHost(), nullptr, ui::WithModule{5, 0});
        if (control) main->mainHooks().processControl = [this](ui::TBasGFrm&) { return std::move(control); };
        main->show();
        QApplication::setActiveWindow(&*main);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&*main));
        return *main;
    }

    // Needs main to be filled. The card is freed after it closes, so the reference must not be
    // used beyond that.
    Card& openCard(int program = 12) {
        auto* card = new Card{account, program};
        main->addChild(*card);
        QApplication::processEvents();
        return *card;
    }

    // The result is dereferenced unchecked: main must be filled and the name must exist in it.
    QAction& item(const char* name) const { return *main->findChild<QAction*>(name); }
    QToolButton& button(const char* name) const { return *main->findChild<QToolButton*>(name); }
    std::string setting(const char* name) const { return sessionWindowHost().formSetting("5.0", name); }

    /// The toolkit frees a closed card once the loop comes round.
    static void settle() {
        QApplication::processEvents();
        // Without a running event loop, processEvents leaves deleteLater requests waiting, so they
        // are sent by hand. The second pass handles what the deletions set off.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    static void closeShown() {
        for (auto* window : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(window) != nullptr ||
                qobject_cast<ui::TKavExceptionForm*>(window) != nullptr)
                window->close();
        QApplication::processEvents();
    }

    /// While the main form is open its failures show in the exception window, else in a message box.
    static QString shownFailure() {
        // Closed windows may still exist, so only visible ones count. With nothing shown the
        // result is an empty text.
        QApplication::processEvents();
        for (auto* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) return box->text();
            if (auto* shown = qobject_cast<ui::TKavExceptionForm*>(window); shown != nullptr && shown->isVisible())
                return shown->message();
        }
        return {};
    }

    static Ports withCharts() {
        auto ports = builtInLibraries();
        ports.plug<ChartPort>(std::make_shared<ChartLibrary>());
        return ports;
    }

    // The order matters: session is built on demo, and main comes after account so that the form
    // and its cards are gone before the query they are bound to.
    TestCompany demo;
    TestSession session{demo, withCharts()};
    TXQuery account;
    std::unique_ptr<FakeProcessControl> control;
    std::optional<ui::TBasGFrm> main;
    std::vector<std::string> ran;
};

} // namespace
} // namespace talvoren
