/*
 * Builds the main report window and passes its commands to the desk along with the handle of the
 * active sheet, or zero when there is none. A command runs through run or one of the dialog
 * methods, and then refresh wraps the desk's new sheets and grids in child windows and sets the
 * title, ticks and available items from the desk's state. While a relational grid is active,
 * print, preview and the wizard go to it instead of the desk. closeEvent, the destructor and
 * refresh share closed_, so the desk hears of the close once and refresh does nothing after it.
 */
#include "ui/reports/report_main_form.hpp"

#include "ui/forms/shown_text.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/printing/print_preview_form.hpp"
#include "ui/printing/printer_dialog.hpp"
#include "ui/reports/relational_grid_form.hpp"
#include "ui/reports/report_form_window.hpp"
#include "ui/sheets/cell_dialogs.hpp"
#include "ui/sheets/sheet_dialogs.hpp"
#include "ui/windows/guarded.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

// The handle given to the desk when the active child is not a sheet, or when the request concerns
// no sheet, as in setUpPrinter.
constexpr std::uint32_t noSheet = 0;
constexpr int mrOk = 1;

} // namespace

// The menus come first and the first refresh last, because refresh dereferences freeze_,
// executor_, designer_ and printerSetUp_ and finds other actions by the object names given here.
// Renaming an action that refresh looks up means changing the name in both places.
TGRapMForm::TGRapMForm(WindowHost& host, std::shared_ptr<ReportMainDesk> desk)
    : TBasisKavForm{host, nullptr, WithModule{}}, desk_{std::move(desk)} {
    setObjectName("GRapMForm");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(960, 640);
    RaporMainMenu_.setObjectName("RaporMainMenu");
    tbRapor_.setObjectName("tbRapor");
    tbRapor_.setToolButtonStyle(Qt::ToolButtonTextOnly);
    tbRapor_.setMovable(false);
    mdi_.setObjectName("MdiArea");
    mdi_.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    using enum ReportMainCommand;

    auto& file = *RaporMainMenu_.addMenu(QStringLiteral("Dosya"));
    file.setObjectName("Dosya1");
    item(file, "A1", QStringLiteral("Aç"), open);
    item(file, "Sakla3", QStringLiteral("Sakla"), save);
    // This closes the active child directly, without the desk. The child may refuse in its own
    // close handling, and with no child the click does nothing.
    connect(file.addAction(QStringLiteral("Kapat")), &QAction::triggered, this, [this] {
        if (auto* child = mdi_.currentSubWindow()) child->close();
    });
    // The action was handed straight to connect, so it is picked up again as the menu's last one.
    // The name must be set before another action is added.
    file.actions().back()->setObjectName("Kapat1");
    item(file, "BakasimleSakla1", QStringLiteral("Başka İsimle Sakla"), saveAs);
    // The separator has a name so that refresh can hide it together with the item below it.
    file.addSeparator()->setObjectName("IliskiselAyrac");
    item(file, "IliskiselRaporAc", QStringLiteral("İlişkisel Rapor Aç"), relationalOpen);
    executor_ = &item(file, "mnExecZDER", QStringLiteral("Dahili Extend Raporu Aç"), executor);
    file.addSeparator();
    item(file, "Basknzleme1", QStringLiteral("Baskı Ön İzleme"), preview);
    item(file, "SayfaDzeni1", QStringLiteral("Sayfa Düzeni"), pageSetup);
    item(file, "YAz1", QStringLiteral("Yaz"), print);
    // Added by hand and not through item, since it opens a dialog from this window and has no
    // ReportMainCommand of its own.
    printerSetUp_ = file.addAction(QStringLiteral("Yazıcı Ayarları"));
    printerSetUp_->setObjectName("YazcAyarlar1");
    connect(printerSetUp_, &QAction::triggered, this, &TGRapMForm::setUpPrinter);
    file.addSeparator();
    connect(file.addAction(QStringLiteral("Çıkış")), &QAction::triggered, this, &QWidget::close);
    file.actions().back()->setObjectName("k1");

    auto& edit = *RaporMainMenu_.addMenu(QStringLiteral("Düzen"));
    edit.setObjectName("Duzen1");
    item(edit, "Kes1", QStringLiteral("Kes"), cut);
    item(edit, "Kopyala1", QStringLiteral("Kopyala"), copy);
    item(edit, "Yaptr1", QStringLiteral("Yapıştır"), paste);
    auto& clear = *edit.addMenu(QStringLiteral("Temizle"));
    item(clear, "Hepsi1", QStringLiteral("Hepsi"), clearAll);
    item(clear, "Biimler1", QStringLiteral("Biçimler"), clearFormats);
    item(clear, "erikler1", QStringLiteral("İçerikler"), clearContents);
    item(clear, "Pano1", QStringLiteral("Pano"), clearClipboard);
    auto& unbreak = *clear.addMenu(QStringLiteral("Kesmeyi"));
    item(unbreak, "SatrKesmesi2", QStringLiteral("Satır Kesmesi"), removeRowBreak);
    item(unbreak, "StunKesmesi2", QStringLiteral("Sütun Kesmesi"), removeColBreak);
    auto& remove = *edit.addMenu(QStringLiteral("Sil"));
    item(remove, "Satr3", QStringLiteral("Satır"), deleteRows);
    item(remove, "Stun3", QStringLiteral("Sütun"), deleteCols);
    edit.addSeparator();
    item(edit, "Bul", QStringLiteral("Bul"), find);
    item(edit, "Replace", QStringLiteral("Değiştir"), replace);

    auto& format = *RaporMainMenu_.addMenu(QStringLiteral("Biçim"));
    format.setObjectName("Bicim1");
    connect(format.addAction(QStringLiteral("Yazı Tipi")), &QAction::triggered, this, &TGRapMForm::chooseFont);
    format.actions().back()->setObjectName("YazTipi1");
    item(format, "Hcreler1", QStringLiteral("Hücreler"), cellFormat);
    auto& rows = *format.addMenu(QStringLiteral("Satır"));
    size(rows, "Ykseklik1", QStringLiteral("Yükseklik"), 1);
    item(rows, "EnUygun1", QStringLiteral("En Uygun"), fitRows);
    item(rows, "Gster1", QStringLiteral("Göster"), showRows);
    item(rows, "Sakla1", QStringLiteral("Sakla"), hideRows);
    auto& columns = *format.addMenu(QStringLiteral("Sütun"));
    size(columns, "Genilk1", QStringLiteral("Genişlik"), 0);
    item(columns, "EnUygun2", QStringLiteral("En Uygun"), fitCols);
    item(columns, "Gster2", QStringLiteral("Göster"), showCols);
    item(columns, "Sakla2", QStringLiteral("Sakla"), hideCols);
    item(format, "Yaknlatr1", QStringLiteral("Yakınlaştır"), zoom);
    freeze_ = &item(format, "Freeze", QStringLiteral("Freeze Panes"), freeze);
    // A click on a checkable action flips its tick at once. The refresh at the end of run then
    // sets the tick from the desk's state, so a freeze that did not happen does not stay ticked.
    freeze_->setCheckable(true);

    auto& insert = *RaporMainMenu_.addMenu(QStringLiteral("Ekle"));
    insert.setObjectName("Ekle1");
    item(insert, "Satr2", QStringLiteral("Satır"), insertRows);
    item(insert, "Stun2", QStringLiteral("Sütun"), insertCols);
    auto& breaks = *insert.addMenu(QStringLiteral("Kesme"));
    item(breaks, "SatrKesmesi1", QStringLiteral("Satır Kesmesi"), addRowBreak);
    item(breaks, "StunKesmesi1", QStringLiteral("Sütun Kesmesi"), addColBreak);

    auto& report = *RaporMainMenu_.addMenu(QStringLiteral("Rapor"));
    report.setObjectName("Rapor1");
    item(report, "Sihirbaz1", QStringLiteral("Sihirbaz"), wizard);
    item(report, "SerbestRapor", QStringLiteral("Serbest Rapor"), freeReport);
    item(report, "IIliskiselSerbestRapor", QStringLiteral("İlişkisel Serbest Rapor"), relationalWizard);
    designer_ = &item(report, "mnOpenZDER", QStringLiteral("Dahili Extend Rapor"), designer);

    windows_ = RaporMainMenu_.addMenu(QStringLiteral("Pencere"));
    windows_->setObjectName("Pencere1");
    // The list is rebuilt just before the menu opens, so it needs no upkeep when children open,
    // close or change their titles.
    connect(windows_, &QMenu::aboutToShow, this, &TGRapMForm::listWindows);
    auto& help = *RaporMainMenu_.addMenu(QStringLiteral("Yardım"));
    help.setObjectName("Yardim1");
    connect(help.addAction(QStringLiteral("İçerik")), &QAction::triggered, this,
            [this] { guarded(*this, [this] { YardimGoster(); })(); });
    help.actions().back()->setObjectName("Content");

    tool("DosyaAcBtn", QStringLiteral("Aç"), open);
    tool("SpeedButton1", QStringLiteral("Yaz"), print);
    tbRapor_.addSeparator();
    tool("CutBtn", QStringLiteral("Kes"), cut);
    tool("CopyBtn", QStringLiteral("Kopyala"), copy);
    tool("PasteBtn", QStringLiteral("Yapıştır"), paste);
    tbRapor_.addSeparator();
    connect(tbRapor_.addAction(QStringLiteral("Yazı Tipi")), &QAction::triggered, this, &TGRapMForm::chooseFont);
    tbRapor_.actions().back()->setObjectName("fontbtn");
    tool("SihirbazBtn", QStringLiteral("Sihirbaz"), wizard);
    tbRapor_.addSeparator();
    tool("Soldan", QStringLiteral("Sola"), alignLeft);
    tool("Ortadan", QStringLiteral("Ortala"), alignCenter);
    tool("Sagdan", QStringLiteral("Sağa"), alignRight);
    tool("ust", QStringLiteral("Üste"), alignTop);
    tool("orta", QStringLiteral("Ortaya"), alignMiddle);
    tool("alt", QStringLiteral("Alta"), alignBottom);
    auto* colour = tbRapor_.addAction(QStringLiteral("Renk"));
    colour->setObjectName("colorbtn");
    connect(colour, &QAction::triggered, this, &TGRapMForm::chooseColour);

    auto* whole = new QVBoxLayout{this};
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    whole->setMenuBar(&RaporMainMenu_);
    whole->addWidget(&tbRapor_);
    whole->addWidget(&mdi_, 1);
    // The desk's state depends on which sheet is active, so a switch between children has to read
    // it again.
    connect(&mdi_, &QMdiArea::subWindowActivated, this, [this] { refresh(); });
    refresh();
}

// When the form goes without an accepted close event, the desk is told here instead. The exception
// must not leave the destructor, because that would end the program.
TGRapMForm::~TGRapMForm() {
    if (closed_) return;
    closed_ = true;
    try {
        desk_->closed();
    } catch (...) {
        // Swallowed: the window goes all the same.
    }
}

// The menu owns the new action, so the returned reference lasts as long as the menu keeps it. The
// command is captured by value and the active sheet is looked up when the action is triggered, not
// when the menu is built.
QAction& TGRapMForm::item(QMenu& menu, const char* name, const QString& caption, ReportMainCommand command) {
    auto* action = menu.addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
    return *action;
}

QAction& TGRapMForm::tool(const char* name, const QString& caption, ReportMainCommand command) {
    auto* action = tbRapor_.addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
    return *action;
}

// The cast gives null for a child of another type, so activeSheet and activeGrid cannot both
// return a window. currentSubWindow still names the child while a dialog has the focus, which
// activeSubWindow need not do.
TBasisRaporForm* TGRapMForm::activeSheet() const {
    auto* child = mdi_.currentSubWindow();
    return child == nullptr ? nullptr : qobject_cast<TBasisRaporForm*>(child->widget());
}

TQLRGridFRM* TGRapMForm::activeGrid() const {
    auto* child = mdi_.currentSubWindow();
    return child == nullptr ? nullptr : qobject_cast<TQLRGridFRM*>(child->widget());
}

// With a grid active, print calls Yazdir and the desk is not asked. Copy with the same grid active
// goes on to the desk with handle 0, since activeSheet gives null there. Both paths end in
// refresh.
void TGRapMForm::run(ReportMainCommand command) {
    if (auto* grid = activeGrid();
        grid != nullptr && (command == ReportMainCommand::print || command == ReportMainCommand::preview ||
                            command == ReportMainCommand::wizard)) {
        // Print, preview and the wizard go to the grid; the sheet's commands find no sheet.
        if (command == ReportMainCommand::print) grid->Yazdir();
        if (command == ReportMainCommand::preview) grid->BaskiOnIzleme();
        if (command == ReportMainCommand::wizard) grid->Sihirbaz();
        refresh();
        return;
    }
    const auto* sheet = activeSheet();
    const auto handle = sheet == nullptr ? noSheet : static_cast<std::uint32_t>(sheet->Handle());
    // guarded returns a callable, so the trailing parentheses are what run the command. Without
    // them the desk would not be called.
    guarded(*this, [&] { desk_->command(command, handle); })();
    refresh();
}

// Works on the sheet's book in this window and sends no command to the desk. The mode is fixed
// when the menu is built, while the sheet is the one active at the click; without one, no dialog
// opens.
void TGRapMForm::size(QMenu& menu, const char* name, const QString& caption, int mode) {
    auto* action = menu.addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, mode] {
        if (auto* sheet = activeSheet()) THWDlgGoster(host(), sheet->RaporBook(), mode);
        refresh();
    });
}

void TGRapMForm::chooseColour() {
    const auto* sheet = activeSheet();
    if (sheet == nullptr) return;
    Trenkform dialog{host(), this};
    if (dialog.ShowModal() != mrOk) return;
    const int chosen = dialog.SeciliRenk();
    // Keeps the value within 24 bits, so that the shifts below move whole colour bytes and leave
    // nothing above them.
    if (chosen < 0 || chosen > 0xFFFFFF) return;
    // The desk takes red in the low byte.
    const auto rgb = static_cast<std::uint32_t>(chosen);
    // Swaps the outer bytes and keeps the middle one: 0x112233 gives 0x330000, 0x2200 and 0x11,
    // which join to 0x332211.
    const auto bgr = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | (rgb >> 16);
    const auto handle = static_cast<std::uint32_t>(sheet->Handle());
    guarded(*this, [&] { desk_->colour(bgr, handle); })();
    refresh();
}

// The printer choice belongs to no single sheet, so the state is asked for with noSheet and the
// item works with no child open. An empty list or an empty answer from the dialog leaves the
// desk's printer as it is.
void TGRapMForm::setUpPrinter() {
    ReportMainState state;
    guarded(*this, [&] { state = desk_->state(noSheet); })();
    if (state.printers.empty()) return;
    const auto chosen = YaziciSec(this, state.printers, state.printer);
    if (!chosen) return;
    guarded(*this, [&] { desk_->choosePrinter(*chosen); })();
    refresh();
}

// The message is posted before run, because run returns only after the desk's command has. An
// event loop running during that command can then deliver it, while a message posted afterwards
// would come too late. The check for a sheet comes first so that no message is posted when there
// is nothing to format.
void TGRapMForm::chooseFont() {
    if (activeSheet() == nullptr) return;
    // The dialog comes up in front of the main form, however the desktop stacks it.
    postMessage(this, {Msg::formatCellsToFront});
    run(ReportMainCommand::font);
}

// Answers 0 for the two messages handled here and leaves the others to the base form. For
// OpenFile, an atom that yields an empty name opens nothing, but the message still counts as
// handled and the form is refreshed.
std::optional<std::int32_t> TGRapMForm::windowMessage(const WindowMessage& message) {
    switch (static_cast<std::uint32_t>(message.id)) {
    case FormatCellsToFront: FormatCellsOneGetir(); return 0;
    case OpenFile: {
        const auto file = GetAtomName(message.wParam).toStdString();
        if (!file.empty()) guarded(*this, [&] { desk_->openFile(file); })();
        refresh();
        return 0;
    }
    default: return TBasisKavForm::windowMessage(message);
    }
}

// New children are added before activeSheet is read, so the state that follows belongs to a window
// just opened and not to the one that was active before. Sheets come before grids, so when both
// are new, a grid ends up active.
void TGRapMForm::refresh() {
    if (closed_) return;
    std::vector<std::shared_ptr<ReportWindowDesk>> made;
    guarded(*this, [&] { made = desk_->newSheets(); })();
    for (auto& desk : made) {
        auto* sheet = new TBasisRaporForm{host(), std::move(desk)};
        auto* child = mdi_.addSubWindow(sheet);
        child->resize(640, 400);
        child->show();
        // Activating the child can emit subWindowActivated, which calls refresh again from inside
        // this loop. The list being walked is a local, so the inner call cannot disturb it.
        mdi_.setActiveSubWindow(child);
    }
    std::vector<std::shared_ptr<RelationalGridDesk>> grids;
    guarded(*this, [&] { grids = desk_->newGrids(); })();
    for (auto& desk : grids) {
        auto* child = mdi_.addSubWindow(new TQLRGridFRM{host(), std::move(desk)});
        child->resize(640, 400);
        child->show();
        mdi_.setActiveSubWindow(child);
    }
    auto* sheet = activeSheet();
    if (sheet != nullptr) sheet->refresh();
    ReportMainState state;
    guarded(*this, [&] { state = desk_->state(sheet == nullptr ? noSheet : sheet->Handle()); })();
    setWindowTitle(qt(state.caption));
    // setChecked does not emit triggered, so showing the tick does not run the freeze command
    // again.
    freeze_->setChecked(state.freezeChecked);
    // findChildren searches the whole tree below the form, so it reaches actions that belong to
    // the menus. The item and its separator are shown or hidden together, which avoids a stray
    // line in the menu.
    for (const char* name : {"IliskiselRaporAc", "IliskiselAyrac"})
        for (auto* action : findChildren<QAction*>(name)) action->setVisible(state.relationalGrid);
    for (auto* action : findChildren<QAction*>("IIliskiselSerbestRapor")) action->setVisible(state.relationalWizard);
    printerSetUp_->setEnabled(!state.printers.empty());
    // The designer's items need its library, and go with "Serbest Rapor", which is always offered here.
    executor_->setVisible(state.designer);
    designer_->setVisible(state.designer);
    // The three menu items and the tool button depend on an installed printer, a separate test
    // from the desk's printer list that governs the set-up item above.
    for (const char* name : {"Basknzleme1", "SayfaDzeni1", "YAz1", "SpeedButton1"})
        for (auto* action : findChildren<QAction*>(name)) action->setEnabled(TfrmPrintPreview::printersInstalled());
    // Without an active sheet the wizard stays available, and that includes an active grid, to
    // which run sends the command. With a sheet it follows state.wizardReport.
    for (const char* name : {"Sihirbaz1", "SihirbazBtn"})
        for (auto* action : findChildren<QAction*>(name)) action->setEnabled(sheet == nullptr || state.wizardReport);
}

// clear removes and deletes the entries of the last opening along with their connections, so the
// fixed items and the children do not pile up.
void TGRapMForm::listWindows() {
    windows_->clear();
    connect(windows_->addAction(QStringLiteral("Yatayda Döşe")), &QAction::triggered, &mdi_, &QMdiArea::tileSubWindows);
    windows_->actions().back()->setObjectName("YataydaDe1");
    connect(windows_->addAction(QStringLiteral("Dikeyde Döşe")), &QAction::triggered, this, [this] {
        // Side by side: each child takes the area's full height.
        const auto children = mdi_.subWindowList();
        // With no children the division below would be by zero.
        if (children.isEmpty()) return;
        // Whole pixels only: three children in a viewport 1000 wide get 333 each, at 0, 333 and
        // 666, and the last pixel stays free.
        const int width = mdi_.viewport()->width() / static_cast<int>(children.size());
        for (int at = 0; at < children.size(); ++at)
            children[at]->setGeometry(at * width, 0, width, mdi_.viewport()->height());
    });
    windows_->actions().back()->setObjectName("DikeydeDe1");
    connect(windows_->addAction(QStringLiteral("Basamakla")), &QAction::triggered, &mdi_, &QMdiArea::cascadeSubWindows);
    windows_->actions().back()->setObjectName("Basamakla1");
    const auto children = mdi_.subWindowList();
    if (!children.isEmpty()) windows_->addSeparator();
    for (int at = 0; at < children.size(); ++at) {
        auto* child = children[at];
        // The number is filled in before the title, so a percent sign in a title is not taken for
        // a place marker. The ampersand makes the first digit the entry's access key.
        auto* entry = windows_->addAction(QStringLiteral("&%1 %2").arg(at + 1).arg(child->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(child == mdi_.currentSubWindow());
        connect(entry, &QAction::triggered, this, [this, child] { mdi_.setActiveSubWindow(child); });
    }
}

void TGRapMForm::closeEvent(QCloseEvent* event) {
    // Each sheet asks its own question; one that stays keeps the main form open.
    mdi_.closeAllSubWindows();
    // A child still listed has refused to close. Ignoring the event leaves closed_ unset and the
    // desk open, so work goes on and a later close starts afresh.
    if (!mdi_.subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    if (!closed_) {
        // Set before the desk is called, so that the destructor, which runs after an accepted
        // close, does not tell the desk a second time, even when this call throws.
        closed_ = true;
        try {
            desk_->closed();
        } catch (...) {
            // Swallowed: the window goes all the same.
        }
    }
    TBasisKavForm::closeEvent(event);
}

} // namespace talvoren::ui
