/*
 * Shows a report sheet in a window driven by a desk object: menu items, buttons and keys become
 * desk calls, and present puts the desk's state back into the title, menus and tool bar. Calls
 * from the worker are queued to the window's thread, where drain has the desk run them and
 * refreshSoon gathers the redraws on a timer. A close that arrives during drain is put off until
 * the call returns, and finish tells the desk once that the window is gone. A derived form adds
 * file and edit commands, and openReportWindow picks it when the state carries sheet menus. The
 * file dialogs of reports are here too.
 */
#include "ui/reports/report_form_window.hpp"

#include "ui/dialogs/file_dialog.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/printing/print_preview_form.hpp"
#include "ui/resources/resource_library.hpp"
#include "ui/sheets/cell_dialogs.hpp"
#include "ui/windows/guarded.hpp"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace talvoren::ui {
namespace {

constexpr std::uint32_t formatCellsToFront = 1174;
/// The sheet is read again at most this often while a worker writes into it, in milliseconds.
constexpr int refreshInterval = 100;
// Milliseconds between the two alerts of flash.
constexpr int flashGap = 250;

/// "Metin Dosyası|*.txt|Excel Dosyası|*.xls|" as the file dialog lists it: "Metin Dosyası (*.txt)", ...
QStringList nameFilters(const std::string& filter) {
    // A closing bar leaves an empty last part: the two-entry example splits into five parts, and
    // the loop takes 0 and 2 and stops at 4, where no pair is left. A pair with an empty title is
    // skipped.
    const auto parts = qt(filter).split('|');
    QStringList filters;
    for (qsizetype at = 0; at + 1 < parts.size(); at += 2)
        if (!parts[at].isEmpty()) filters << QStringLiteral("%1 (%2)").arg(parts[at], parts[at + 1]);
    return filters;
}

} // namespace

/// The wheel and the mouse over the sheet go to the form before the sheet.
class TBasisRaporForm::SheetWatcher final : public QObject {
public:
    explicit SheetWatcher(TBasisRaporForm& form) : form_{form} {}

protected:
    // Sits on the table's viewport. A wheel turn is consumed, since the desk works out the new top
    // row and the table must not scroll a second time; a mouse press is passed on.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
            guarded(form_, [this, delta] {
                form_.desk().wheel(delta);
                // The book holds the top row once the desk has handled the turn, so it is read
                // after that call.
                form_.RaporBook_.SetTopRow(form_.RaporBook_.book()->topRow());
            })();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            guarded(form_, [this] { form_.desk().mouseDown(); })();
            // On the timer rather than at once, because the table has yet to handle this press.
            form_.refreshSoon();
        }
        return false;
    }

private:
    TBasisRaporForm& form_;
};

// The base widgets are built first, then the desk is told, and then its book and state are taken.
// State is shown here through this class's own present, since a derived form is not built yet at
// this point.
TBasisRaporForm::TBasisRaporForm(WindowHost& host, std::shared_ptr<ReportWindowDesk> desk)
    : TBasisKavForm{host, nullptr, WithModule{}},
      desk_{std::move(desk)},
      watcher_{std::make_unique<SheetWatcher>(*this)} {
    setObjectName("BasisRaporForm");
    // Qt frees the window after it closes, so it must be made with new, as openReportWindow does.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(720, 480);
    mnRaporMain_.setObjectName("mnRaporMain");
    mnRapSec_.setObjectName("mnRapSec");
    tbRapor_.setObjectName("tbRapor");
    Panel1_.setObjectName("Panel1");
    pnlAlt_.setObjectName("pnlAlt");
    RaporStatus_.setObjectName("RaporStatus");
    RaporStatus_.setSizeGripEnabled(false);
    frmOlcek_.setObjectName("frmOlcek");
    frmOlcek_.hide();

    mnRaporMain_.addMenu(&mnRapSec_);
    // The object names are more than labels: present finds the actions by them, so a renamed item
    // would silently stop following the desk's state.
    item(mnRapSec_, "mnPrepGraph", QStringLiteral("Grafik hazırla"), ReportCommand::chart);
    item(mnRapSec_, "mnEPosta", QStringLiteral("E-Posta"), ReportCommand::mail);
    mnRapSec_.addSeparator()->setObjectName("mnEPostaSep");
    item(mnRapSec_, "mnOzelSakla", QStringLiteral("Özel Sakla"), ReportCommand::ownSave);
    item(mnRapSec_, "mnOzelOku", QStringLiteral("Özel Oku"), ReportCommand::ownRead);
    mnRapSec_.addSeparator()->setObjectName("mnCiz1");
    item(mnRapSec_, "mnTaslakAyar", QStringLiteral("Taslak Ayarları"), ReportCommand::draftSettings);

    button("tbPrepGraph", QStringLiteral("Grafik"), ReportCommand::chart);
    button("tbEPosta", QStringLiteral("E-Posta"), ReportCommand::mail);
    tbRapor_.addSeparator()->setObjectName("tbEPostaSep");
    button("tbOzelSakla", QStringLiteral("Özel Sakla"), ReportCommand::ownSave);
    button("tbOzelOku", QStringLiteral("Özel Oku"), ReportCommand::ownRead);
    tbRapor_.addSeparator()->setObjectName("tbSep1");
    button("tbTaslakAyar", QStringLiteral("Taslak"), ReportCommand::draftSettings);
    tbRapor_.setToolButtonStyle(Qt::ToolButtonTextOnly);
    tbRapor_.setMovable(false);

    auto* status = new QHBoxLayout{&pnlAlt_};
    status->setContentsMargins(0, 0, 0, 0);
    status->addWidget(&RaporStatus_, 1);
    status->addWidget(&frmOlcek_);
    auto* panel = new QVBoxLayout{&Panel1_};
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    panel->addWidget(&RaporBook_, 1);
    panel->addWidget(&pnlAlt_);
    auto* whole = new QVBoxLayout{this};
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    whole->setMenuBar(&mnRaporMain_);
    whole->addWidget(&tbRapor_);
    whole->addWidget(&Panel1_, 1);

    // Comes before the book is taken and the state is read, so the desk knows about printers by
    // then.
    desk_->created(TfrmPrintPreview::printersInstalled());
    RaporBook_.setBook(desk_->book());
    // A scroll area gets its wheel and mouse events at the viewport, so a filter on the table
    // itself would miss them.
    RaporBook_.table().viewport()->installEventFilter(watcher_.get());
    refreshTimer_.setSingleShot(true);
    refreshTimer_.setInterval(refreshInterval);
    connect(&refreshTimer_, &QTimer::timeout, this, &TBasisRaporForm::refresh);

    // The worker waits while its call is queued here; the window is closed, and the worker stopped, before it goes.
    desk_->attach(
        Handle(), [this] { QMetaObject::invokeMethod(this, [this] { drain(); }, Qt::QueuedConnection); },
        [this] { QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection); }, [this] { flash(); });
    // A descendant shows its own part once it is built.
    TBasisRaporForm::present(desk_->state());
    // Calls that were queued before the window opened.
    QMetaObject::invokeMethod(this, [this] { drain(); }, Qt::QueuedConnection);
}

// For a window destroyed without a close event; after an ordinary close this does nothing.
TBasisRaporForm::~TBasisRaporForm() {
    finish();
}

// The command is captured by value, as the connection outlives this call.
QAction& TBasisRaporForm::item(QMenu& menu, const char* name, const QString& caption, ReportCommand command) {
    auto* action = menu.addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
    return *action;
}

QAction& TBasisRaporForm::button(const char* name, const QString& caption, ReportCommand command) {
    auto* action = tbRapor_.addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
    return *action;
}

// The person is waiting for the result, so the redraw is immediate and does not go through the
// timer.
void TBasisRaporForm::run(ReportCommand command) {
    guarded(*this, [this, command] { desk_->command(command); })();
    refresh();
}

void TBasisRaporForm::drain() {
    // A call may wait for a person in a dialog, whose loop must not run the next call meanwhile.
    if (draining_ || closed_) return;
    draining_ = true;
    guarded(*this, [this] { desk_->drain(); })();
    draining_ = false;
    // closeEvent refused this close while the call was running, so it is repeated now that
    // draining_ is off.
    if (closeWanted_) {
        close();
        return;
    }
    refreshSoon();
}

void TBasisRaporForm::refreshSoon() {
    // A running timer is left alone. Restarting it would push the redraw back for as long as calls
    // keep coming; this way ten calls within one interval give one redraw.
    if (!refreshTimer_.isActive()) refreshTimer_.start();
}

void TBasisRaporForm::refresh() {
    if (closed_) return;
    RaporBook_.refresh();
    // present is virtual, so a derived form updates its own items here as well.
    present(desk_->state());
}

void TBasisRaporForm::present(const ReportWindowState& state) {
    setWindowTitle(qt(state.caption));
    RaporStatus_.showMessage(qt(state.status));
    tbRapor_.setLayoutDirection(state.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Only a change of the form's wish moves the window: the person may minimise it too.
    if (shown_ && state.minimised != minimised_) {
        minimised_ = state.minimised;
        minimised_ ? showMinimized() : showNormal();
    }
    const auto& menus = state.menus;
    mnRapSec_.menuAction()->setEnabled(menus.optionsEnabled);
    tbRapor_.setVisible(menus.toolBarVisible);
    // The search goes through the window's children at any depth, and a name without an action
    // changes nothing.
    auto shown = [this](const char* name, bool visible) {
        for (auto* action : findChildren<QAction*>(name)) action->setVisible(visible);
    };
    for (const char* name : {"mnEPosta", "mnEPostaSep", "tbEPosta", "tbEPostaSep"}) shown(name, menus.mailVisible);
    for (const char* name : {"mnPrepGraph", "tbPrepGraph"}) shown(name, menus.chartVisible);
    for (const char* name : {"mnOzelSakla", "mnOzelOku", "mnTaslakAyar", "tbOzelSakla", "tbOzelOku", "tbTaslakAyar"}) {
        for (auto* action : findChildren<QAction*>(name)) action->setEnabled(menus.ownLayouts);
        if (menus.lockHidesMenus) shown(name, false);
    }
    if (menus.lockHidesMenus) {
        shown("tbSep1", false);
        // Without that icon in the resources the window keeps the one it has.
        if (const auto icon = TKavrinResourceObj::instance().GetIcon("RaporKilit"); !icon.isNull()) setWindowIcon(icon);
    }
}

void TBasisRaporForm::showEvent(QShowEvent* event) {
    TBasisKavForm::showEvent(event);
    // Show events come again, for instance after the window was hidden, but the desk hears of the
    // first one.
    if (shown_) return;
    // Must be set before the refresh below, because present leaves the window's minimised state
    // alone until then.
    shown_ = true;
    guarded(*this, [this] { desk_->shown(); })();
    refresh();
}

void TBasisRaporForm::changeEvent(QEvent* event) {
    TBasisKavForm::changeEvent(event);
    // Qt sends this event both when the window gains and when it loses activation; isActiveWindow
    // picks out the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !closed_)
        guarded(*this, [this] { desk_->activated(); })();
}

void TBasisRaporForm::closeEvent(QCloseEvent* event) {
    if (draining_) {
        // The call running now lives on the worker's stack: the window closes once it has returned.
        closeWanted_ = true;
        // The window stays for now; drain closes it as soon as the running call is done.
        event->ignore();
        return;
    }
    // A refused or failed question keeps the window, and the report in it.
    bool allowed = false;
    // A window already finished is not asked about a second time. The flag starts as false, so a
    // question that ends without an answer counts as a refusal.
    guarded(*this, [&] { allowed = closed_ || desk_->closeQuery(); })();
    if (!allowed) {
        event->ignore();
        refresh();
        return;
    }
    finish();
    TBasisKavForm::closeEvent(event);
}

void TBasisRaporForm::finish() {
    if (closed_) return;
    // Set before the desk is told, so a refresh or drain that arrives during or after that call
    // returns at once.
    closed_ = true;
    refreshTimer_.stop();
    try {
        desk_->closed();
    } catch (...) {
        // Swallowed: the window goes all the same.
    }
}

void TBasisRaporForm::flash() {
    // Twice, a moment apart.
    ++flashes_;
    QApplication::alert(this);
    // The window is the timer's context, so the second alert is dropped if the window is gone by
    // then.
    QTimer::singleShot(flashGap, this, [this] { QApplication::alert(this); });
}

bool TBasisRaporForm::KeyDown(QKeyEvent& key) {
    auto* focused = QApplication::focusWidget();
    // Elsewhere in the window the clipboard keys keep their usual meaning.
    const bool inSheet = focused != nullptr && RaporBook_.isAncestorOf(focused);
    // The keypad flag is ignored, but any other extra modifier counts: Ctrl+C is taken here,
    // Ctrl+Shift+C goes to the base form.
    if (inSheet && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier && clipboardKey(key.key()))
        return true;
    return TBasisKavForm::KeyDown(key);
}

// True means the key was one of the three, even when the desk refused it or it ended in a beep.
// given_ keeps the text last copied or cut here, and paste uses it to recognise its own cells.
bool TBasisRaporForm::clipboardKey(int key) {
    if (key != Qt::Key_C && key != Qt::Key_V && key != Qt::Key_X) return false;
    auto& book = *RaporBook_.book();
    guarded(*this, [&] {
        if (key == Qt::Key_C) {
            if (!desk_->keyDown('C', true)) return;
            given_ = book.copy();
            QApplication::clipboard()->setText(qt(given_));
            return;
        }
        // Cut and paste change the sheet, so they need both permissions; copy above asks the desk
        // alone.
        if (!book.permissions().inCellEditing || !desk_->clipboardAllowed()) return QApplication::beep();
        if (key == Qt::Key_X) {
            // The text of the cells before they are cleared.
            given_ = book.copy();
            desk_->keyDown('X', true);
            QApplication::clipboard()->setText(qt(given_));
            return;
        }
        const auto text = QApplication::clipboard()->text().toStdString();
        // Text that still equals what was copied here is pasted by the desk; anything else goes in
        // as plain text. After copying a cell with 12, Ctrl+V goes to the desk; if another program
        // has since put 7 on the clipboard, the book pastes 7.
        if (!given_.empty() && text == given_)
            desk_->keyDown('V', true);
        else
            book.paste(text);
    })();
    refresh();
    return true;
}

std::optional<std::int32_t> TBasisRaporForm::windowMessage(const WindowMessage& message) {
    // Other messages belong to the base form; the one handled here is answered with 0.
    if (static_cast<std::uint32_t>(message.id) != formatCellsToFront) return TBasisKavForm::windowMessage(message);
    FormatCellsOneGetir();
    return 0;
}

// The report sheet form.

TRaporForm::TRaporForm(WindowHost& host, std::shared_ptr<ReportWindowDesk> form)
    : TBasisRaporForm{host, std::move(form)} {
    setObjectName("RaporForm");
    auto& file = *new QMenu{tagText(-1), this};
    file.setObjectName("mnDosya");
    auto& edit = *new QMenu{tagText(-335), this};
    edit.setObjectName("mnDuzen");
    // The bar holds one menu at this point, so file goes in front of it. That menu is then at
    // index 1, and edit is inserted before it, giving file, edit, options; swapping the two lines
    // would break this.
    mnRaporMain().insertMenu(mnRaporMain().actions().front(), &file);
    mnRaporMain().insertMenu(mnRaporMain().actions().at(1), &edit);

    struct Command {
        QMenu& menu;
        const char* item;
        const char* tool;
        int tag;
        ReportCommand command;
    };
    // The order of the rows is the order in the menus and on the bar. A row makes a menu item and
    // a button with the same caption and command.
    const Command commands[] = {
        {file, "mnYaz", "tbBasim", -132, ReportCommand::print},
        {file, "mnOnIzle", "tbOnIzle", -56, ReportCommand::preview},
        {file, "mnSayfaDuzeni", "tbSayfaDuzeni", -103, ReportCommand::pageSetup},
        {edit, "mnHucreBic", "tbHucreBicim", -57, ReportCommand::cellFormat},
        {edit, "mnYakin", "tbYakinlastir", -46, ReportCommand::zoom},
        {edit, "mnDondur", "tbDondur", -1258, ReportCommand::freeze},
        {edit, "mnBul", "tbBul", -343, ReportCommand::find},
        {edit, "mnDegistir", "tbDegistir", -345, ReportCommand::replace},
    };
    // The sheet's own buttons come first, the viewer's after them.
    QAction* before = tbRapor().actions().front();
    auto* save = new QAction{tagText(-363), this};
    save->setObjectName("mnKaydet");
    // The guarded call is passed as the handler here, not run on the spot as elsewhere.
    connect(save, &QAction::triggered, this, guarded(*this, [this] { mnKaydetClick(); }));
    for (const auto& command : commands) {
        const auto caption = tagText(command.tag);
        item(command.menu, command.item, caption, command.command);
        auto& tool = button(command.tool, caption, command.command);
        // button adds at the end of the bar, so the action is taken out and put in front of the
        // viewer's buttons. Removing it does not delete it.
        tbRapor().removeAction(&tool);
        tbRapor().insertAction(before, &tool);
        if (command.command == ReportCommand::preview) {
            // Save stands between preview and page set-up, in the menu and on the bar.
            file.addAction(save);
            auto* saveTool = new QAction{tagText(-363), this};
            saveTool->setObjectName("tbSakla");
            // The button triggers the menu's action, so saving has one handler.
            connect(saveTool, &QAction::triggered, save, &QAction::trigger);
            tbRapor().insertAction(before, saveTool);
        }
    }
    tbRapor().insertSeparator(before);
    // A checkable action flips its own mark on a click; the refresh after the command then sets it
    // to what the desk says.
    for (auto* action : findChildren<QAction*>("mnDondur")) action->setCheckable(true);
    // The base constructor showed only the base part, so the items made here get their state now.
    present(desk().state());
}

void TRaporForm::present(const ReportWindowState& state) {
    TBasisRaporForm::present(state);
    // Without sheet menus, the items and the save filter stay as they were.
    if (!state.sheetMenus) return;
    saveFilter_ = state.saveFilter;
    const auto& menus = *state.sheetMenus;
    auto each = [this](const char* name, auto set) {
        for (auto* action : findChildren<QAction*>(name)) set(*action);
    };
    each("tbBasim", [&](QAction& action) { action.setEnabled(menus.printEnabled); });
    each("tbOnIzle", [&](QAction& action) { action.setEnabled(menus.previewEnabled); });
    each("tbSayfaDuzeni", [&](QAction& action) { action.setEnabled(menus.pageSetupEnabled); });
    for (const char* name : {"mnSayfaDuzeni", "tbSayfaDuzeni"})
        each(name, [&](QAction& action) { action.setVisible(menus.pageSetupVisible); });
    for (const char* name : {"mnHucreBic", "tbHucreBicim"})
        each(name, [&](QAction& action) { action.setVisible(menus.cellFormatVisible); });
    for (const char* name : {"mnDegistir", "tbDegistir"})
        each(name, [&](QAction& action) { action.setVisible(menus.replaceVisible); });
    each("mnDondur", [&](QAction& action) { action.setChecked(menus.freezeChecked); });
}

void TRaporForm::mnKaydetClick() {
    const auto filters = nameFilters(saveFilter_);
    QFileDialog dialog{this, windowTitle()};
    dialog.setObjectName("StSaveDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    useHomeDates(dialog);
    // Overwriting is confirmed by this dialog itself, unlike in chooseReportFileIn.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // The kind counts from 1 in the order of the filters, so the second one gives 2; a filter that
    // is not in the list would give 0.
    const int kind = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    desk().save(dialog.selectedFiles().front().toStdString(), kind);
    refresh();
}

// Empty when the person cancels or no file is selected. The filter index counts from 1 both in the
// request and in the answer.
std::optional<ReportFileAnswer> chooseReportFileIn(WindowHost&, const ReportFileSheet& sheet) {
    const auto filters = nameFilters(sheet.filter);
    QFileDialog dialog{QApplication::activeWindow(), qt(sheet.caption), qt(sheet.folder)};
    dialog.setObjectName(sheet.save ? "SaveDialog" : "OpenDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    useHomeDates(dialog);
    // The report asks before it replaces a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(sheet.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!sheet.save) dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    // An index of 2 selects filters[1]; 0 or one past the end leaves the dialog's own choice.
    if (sheet.filterIndex >= 1 && sheet.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[sheet.filterIndex - 1]);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ReportFileAnswer{.file = dialog.selectedFiles().front().toStdString(),
                            .filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

void openReportWindow(WindowHost& host, std::shared_ptr<ReportWindowDesk> desk) {
    // Read before the desk is moved into the window, after which this pointer is empty.
    const bool sheetForm = desk->state().sheetMenus.has_value();
    QWidget* window = sheetForm ? static_cast<QWidget*>(new TRaporForm{host, std::move(desk)})
                                : static_cast<QWidget*>(new TBasisRaporForm{host, std::move(desk)});
    window->show(); // frees itself when closed
}

} // namespace talvoren::ui
