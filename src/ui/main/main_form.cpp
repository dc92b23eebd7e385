/*
 * Builds and runs a module's main window: menus, toolbar bands, process panel, status bar and an
 * MDI area that holds the cards. The constructor creates the widgets, FormCreate then fills them
 * from the session and the stored layout, and OlusturmaSonrasi adds the custom toolbar, the
 * program and report menus and the process control. The state in bands_ ties the layout code
 * together: readLayout and the band menu items change it, layoutBands follows each change, and
 * writeLayout stores it on closing. Closing takes one of two paths, depending on whether a host
 * window was set.
 */
#include "ui/main/main_form.hpp"

#include "ui/barcode/data_matrix_reader.hpp"
#include "ui/exceptions/exception_display.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/warning.hpp"
#include "ui/main/main_form_parts.hpp"
#include "ui/resources/resource_library.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvoren::ui {

using namespace main_form;

TBasGFrm::TBasGFrm(WindowHost& host, QWidget* owner, WithModule codes) : TBasisKavForm{host, owner, codes} {
    setObjectName("BasGFrm");
    // The main form speaks in the texts of its own module.
    TBasisKavForm::MesajModulNoAta(ModulNo());
    resize(800, 560);
    auto* layout = new QVBoxLayout{this};
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Each build call has to come before the line that uses its result: mainMenu_ is set by the
    // time it becomes the menu bar, and processPanel_ before it is added to the layout.
    buildMenus();
    layout->setMenuBar(mainMenu_);
    auto* coolBar = new QWidget{this};
    coolBar->setObjectName("cbMain");
    coolBarRows_ = new QVBoxLayout{coolBar};
    coolBarRows_->setContentsMargins(0, 0, 0, 0);
    coolBarRows_->setSpacing(0);
    layout->addWidget(coolBar);
    buildToolbars();
    buildProcessPanel();
    layout->addWidget(processPanel_);
    mdiArea_ = new QMdiArea{this};
    mdiArea_->setObjectName("MDIClient");
    // The stretch of 1 gives the cards all the height the other rows leave over.
    layout->addWidget(mdiArea_, 1);
    buildStatusBar();
    layoutBands();
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] { ToolbarDurumGuncelle(*this); });
    installExceptionDisplay(host);
}

TBasGFrm::~TBasGFrm() {
    removeExceptionDisplay();
    // The cards go while the main form can still hear them.
    closing_ = true;
    // The loop runs over a copy of the list, so frames can be deleted on the way. The card goes
    // before its frame because its destroyed signal closes the frame, which must still exist then;
    // that close only schedules a deletion, and the direct delete replaces it.
    for (auto* frame : mdiArea_->subWindowList()) {
        delete frame->widget();
        delete frame;
    }
    // Emptied callbacks keep the process control from calling into the form during the rest of the
    // teardown.
    if (processControl_ != nullptr) {
        processControl_->OnProcessCall = nullptr;
        processControl_->OnRoadMap = nullptr;
    }
}

// Wraps an action for use as a signal handler. Qt does not support exceptions passing through its
// event loop, so a std::exception is shown here and goes no further; anything thrown that is not
// derived from it still passes. The result holds a bare pointer to the form and must not be called
// after the form is gone.
std::function<void()> TBasGFrm::guarded(std::function<void()> action) {
    return [this, action = std::move(action)] {
        try {
            action();
        } catch (const std::exception& failure) {
            showFailure(failure);
        }
    };
}

std::function<void()> TBasGFrm::guarded(void (TBasGFrm::*handler)()) {
    return guarded(std::function<void()>{[this, handler] { (this->*handler)(); }});
}

// Takes slots such as QWidget::close, whose bool result is dropped.
std::function<void()> TBasGFrm::guarded(bool (QWidget::*handler)()) {
    return guarded(std::function<void()>{[this, handler] { (this->*handler)(); }});
}

// GroupIndex is the item's position in bands_ and must lie within it; an item without the property
// would switch band 0. The stored width stays untouched, so a hidden band keeps it.
void TBasGFrm::mnDuzenClick(QAction& item) {
    auto& state = bands_[static_cast<std::size_t>(item.property("GroupIndex").toInt())];
    state.visible = !state.visible;
    item.setChecked(state.visible);
    layoutBands();
}

void TBasGFrm::FormCreate() {
    const auto session = host().session();
    // The colour is stored with red in the lowest byte, then green, then blue: 0x00C08040 gives
    // red 64, green 128, blue 192. The two excluded values leave the palette as it is.
    if (session.present && session.formColour != 0xFF00000F && session.formColour != 0) {
        auto colours = palette();
        colours.setColor(QPalette::Window, QColor{int(session.formColour & 0xFF), int((session.formColour >> 8) & 0xFF),
                                                  int((session.formColour >> 16) & 0xFF)});
        setPalette(colours);
    }
    NFDUygulanacakAta(false);
    if (const auto icon = hooks().resourceBitmap("KAVRINICON"); !icon.isNull()) setWindowIcon(icon);
    if (const auto glyph = hooks().resourceBitmap("HESMAKDEGERAL"); !glyph.isNull())
        findChild<QToolButton*>("GetCalcValueBtn")->setIcon(glyphOf(glyph));
    hostProgramId_ = 0;
    ToolbarSorguBirak(*this);
    findChild<QLabel*>("Sirket_Adi")->setText(QString::fromStdString(session.companyName));
    applyMenuTexts();
    readLayout();
    // The names stand in the order of bands_. The check marks are set after readLayout, so they
    // show the stored visibility and not the built-in one.
    const char* bandItems[] = {"mnDuzenBand", "mnVeritabaniBand", "mnExtraBand", "mnSirketAdiBand", "mnProgramlarBand"};
    for (int index = 0; index < bandCount; ++index)
        findChild<QAction*>(bandItems[index])->setChecked(bands_[static_cast<std::size_t>(index)].visible);
    // These captions are written after applyMenuTexts, which would otherwise replace the text of
    // any item that has a tag. The digit is appended after a space.
    for (int digit = 0; digit <= 9; ++digit)
        findChild<QAction*>(QString{"mnMakro%1"}.arg(digit))
            ->setText(tagText(macroMessage) + " " + QString::number(digit));
    fillStatusPanels();
    for (auto* bar : findChildren<QToolBar*>())
        for (auto* button : bar->findChildren<QToolButton*>()) button->setAutoRaise(!session.remote);
    applyVisibilityRules();
}

// Sets captions again from the message numbers in the tags; tag 0 means the item keeps the text it
// has.
void TBasGFrm::applyMenuTexts() {
    for (auto* action : findChildren<QAction*>()) {
        const int tag = tagOf(*action);
        if (tag != 0) action->setText(tagText(tag));
    }
    for (auto* menu : findChildren<QMenu*>()) {
        const int tag = tagOf(*menu->menuAction());
        if (tag != 0) menu->setTitle(tagText(tag));
    }
}

void TBasGFrm::applyVisibilityRules() {
    const auto session = host().session();
    // The lookup result is used unchecked, so each name below must belong to an action that
    // buildMenus has created.
    const auto show = [this](const char* name, bool shown) { findChild<QAction*>(name)->setVisible(shown); };
    show("mnSeslendir", session.speech);
    show("mnEImza", true);
    show("mnSMS", session.sms);
    show("mnAdresTeknolojisi", session.culture == 0);
    show("mnSmartCode", session.administrator);
    show("mnSCodeMatch", session.administrator);
    show("mnSCodeRunTime", true);
    show("mnKarekodBarkodOkuma", true);
    show("N_Karekod", true);
}

void TBasGFrm::fillStatusPanels() {
    const auto session = host().session();
    const auto texts = std::array{QString::fromStdString(session.oracle ? session.databaseUser : session.databaseName),
                                  QString::fromStdString(session.userName), QString::fromStdString(session.branchText)};
    int total = 0;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        infoPanels_[index]->setText(texts[index]);
        const int textWidth = infoPanels_[index]->fontMetrics().horizontalAdvance(texts[index]);
        // The first two panels get half their text width again, the third a fixed 12 pixels. Texts
        // 80, 60 and 40 wide give 120, 90 and 52, and the parent becomes 262 + 2 = 264 wide.
        const int width = index < 2 ? textWidth * 3 / 2 : textWidth + 12;
        infoPanels_[index]->setFixedWidth(width);
        total += width;
    }
    infoPanels_[0]->parentWidget()->setFixedWidth(total + 2);
}

// Restores what writeLayout stored under the module's key, "12.0" for module 12. With no stored
// bounds the window keeps its position and size.
void TBasGFrm::readLayout() {
    const auto key = QString::number(MesajModulNo()) + ".0";
    const auto bounds = FormBilgisiOku(key, "Top Left Height Width");
    if (!bounds.isEmpty()) {
        const auto numbers = bounds.split(' ');
        // The count is checked before the window is touched, so a malformed entry changes nothing.
        if (numbers.size() != 4) throw EKavrinWarning{"'" + bounds.toStdString() + "' is not a valid integer value"};
        // The stored order is top, left, height, width: "40 60 560 800" moves the window to x 60,
        // y 40 and makes it 800 wide and 560 high. A zero height or width moves it without
        // resizing.
        const int top = layoutNumber(numbers[0]), left = layoutNumber(numbers[1]);
        const int height = layoutNumber(numbers[2]), width = layoutNumber(numbers[3]);
        move(left, top);
        if (height != 0 && width != 0) resize(width, height);
    }
    for (auto& state : bands_) {
        const auto value = FormBilgisiOku(key, state.settingName);
        if (!state.offered || value.isEmpty()) continue;
        // The fields are read by position, not split: in "1 0 250" character 0 is the visibility,
        // character 2 the line break, and up to five characters from 4 on are the width. The flags
        // must therefore stay one digit each.
        state.visible = layoutNumber(value.mid(0, 1)) != 0;
        state.lineBreak = layoutNumber(value.mid(2, 1)) != 0;
        state.width = layoutNumber(value.mid(4, 5));
    }
    layoutBands();
}

// Names and values are matched by position, and the formats must stay those that readLayout takes
// apart.
void TBasGFrm::writeLayout() {
    QStringList names{"Top Left Height Width"};
    QStringList values{QString{"%1 %2 %3 %4"}.arg(y()).arg(x()).arg(height()).arg(width())};
    for (const auto& state : bands_) {
        names << state.settingName;
        // A hidden band's widget has no useful width, so the remembered one is written back.
        const int width = state.visible ? state.widget->width() : state.width;
        values << QString{"%1 %2 %3"}.arg(state.visible ? 1 : 0).arg(state.lineBreak ? 1 : 0).arg(width);
    }
    FormBilgisiYaz(QString::number(MesajModulNo()) + ".0", names, values);
}

void TBasGFrm::OlusturmaSonrasi() {
    OzelAracCubuguHazirla();
    ZRBProgramlariMenusu();
    KullaniciRaporlariMenusu();
    createProcessControl();
}

void TBasGFrm::OzelAracCubuguHazirla() {
    const auto actions = tbCustom_->actions();
    // The first two actions belong to the bar itself and stay; the rest come from an earlier run.
    // Deleting a widget's action also deletes its button, so repeated calls do not pile up
    // buttons.
    for (qsizetype index = 2; index < actions.size(); ++index) {
        tbCustom_->removeAction(actions[index]);
        delete actions[index];
    }
    const auto names = mainHooks_.customToolbarItems(MesajModulNo());
    if (!names) return;
    // An item counts only while it and every menu above it may be chosen.
    const auto offered = [](const QAction& item) {
        if (!item.isEnabled() || !item.isVisible()) return false;
        for (auto* parent = item.parent(); parent != nullptr; parent = parent->parent())
            if (auto* menu = qobject_cast<QMenu*>(parent))
                if (!menu->menuAction()->isEnabled() || !menu->menuAction()->isVisible()) return false;
        return true;
    };
    // Names are separated by character 27. A name that matches no action, or one that may not be
    // chosen now, is passed over.
    for (const auto& name : names->split(QChar{27}, Qt::SkipEmptyParts)) {
        auto* item = findChild<QAction*>(name);
        if (item == nullptr || !offered(*item)) continue;
        auto* button = new QToolButton{tbCustom_};
        button->setObjectName("tb_custom_" + name);
        button->setText(QString{item->text()}.remove('&'));
        button->setToolTip(button->text());
        button->setProperty("ImageIndex", item->property("ImageIndex").isValid() ? item->property("ImageIndex") : 21);
        button->setAutoRaise(true);
        tbCustom_->addWidget(button);
        // The check is repeated at the click because the item or a menu above it may have been
        // disabled since the button was made. With the item as context, the connection ends when
        // the item is destroyed.
        connect(button, &QToolButton::clicked, item, [item, offered] {
            if (offered(*item)) item->trigger();
        });
    }
}

void TBasGFrm::MenuAyarla1Click() {
    if (mainHooks_.menuSettings(*this, MesajModulNo())) OzelAracCubuguHazirla();
}

// Vertical stacking gives full-width rows, otherwise full-height columns; hidden and minimised
// cards are left out. Multiplying before dividing spreads the rounding: three cards in a height of
// 500 start at 0, 166 and 333.
void TBasGFrm::tile(Qt::Orientation stacking) {
    QList<QMdiSubWindow*> shown;
    for (auto* frame : mdiArea_->subWindowList())
        if (frame->isVisible() && !frame->isMinimized()) shown << frame;
    if (shown.isEmpty()) return;
    const auto area = mdiArea_->viewport()->rect();
    const auto count = static_cast<int>(shown.size());
    for (int index = 0; index < count; ++index) {
        // A maximised card must return to its normal state before it can take the new geometry.
        shown[index]->showNormal();
        if (stacking == Qt::Vertical)
            shown[index]->setGeometry(0, area.height() * index / count, area.width(), area.height() / count);
        else
            shown[index]->setGeometry(area.width() * index / count, 0, area.width() / count, area.height());
    }
}

namespace {

/// Entries grouped under their group's item, in the order in which each group first turns up; an entry without a
/// group goes into the menu itself.
class GroupedMenu {
public:
    explicit GroupedMenu(QMenu& menu) : menu_{menu} { menu.clear(); }

    QAction* add(const QString& group, const QString& caption) {
        QMenu* target = &menu_;
        if (!group.isEmpty()) {
            const auto found = std::ranges::find(groups_, group, &QPair<QString, QMenu*>::first);
            // The submenu is created only when the group is not found, so entries of one group
            // share a submenu even when they are not adjacent.
            target = found != groups_.end() ? found->second : groups_.emplace_back(group, menu_.addMenu(group)).second;
        }
        any_ = true;
        return target->addAction(caption);
    }

    bool any() const { return any_; }

private:
    QMenu& menu_;
    QList<QPair<QString, QMenu*>> groups_;
    bool any_ = false;
};

} // namespace

void TBasGFrm::KullaniciRaporlariMenusu() {
    auto& reportsMenu = menu("mnUserReports");
    GroupedMenu grouped{reportsMenu};
    const auto reports = mainHooks_.userReports(*this);
    for (std::size_t index = 0; index < reports.size(); ++index) {
        const auto& report = reports[index];
        // Module -1 marks a report that is offered in every module.
        if (report.module != MesajModulNo() && report.module != -1) continue;
        auto* entry = grouped.add(report.group, report.caption);
        // The index is the position in the full list, not in the menu: if report 1 is for another
        // module, the items are numbered 0 and 2. KayitliRaporCalistir gets the same number.
        entry->setObjectName("mnUserCustomreports_" + QString::number(index));
        ui::setTag(*entry, static_cast<int>(index));
        connect(entry, &QAction::triggered, this,
                guarded([this, index] { KayitliRaporCalistir(static_cast<int>(index)); }));
    }
    reportsMenu.menuAction()->setVisible(grouped.any());
}

void TBasGFrm::ZRBProgramlariMenusu() {
    auto& zrbMenu = menu("nmZRB_Mi");
    GroupedMenu grouped{zrbMenu};
    const auto package = host().session().packageProgramNo;
    for (const auto& program : host().zrbPrograms(MesajModulNo())) {
        auto* entry = grouped.add(QString::fromStdString(program.group), QString::fromStdString(program.caption));
        entry->setObjectName(QString{"ZRB__%1__%2"}.arg(package).arg(program.program));
        // The handler keeps its own copy of the object name, because the loop variable is gone by
        // the time the item is chosen.
        connect(entry, &QAction::triggered, this,
                guarded([this, object = program.object] { ZRBNesneCagir(QString::fromStdString(object)); }));
    }
    zrbMenu.menuAction()->setVisible(grouped.any());
}

// The frame takes over the form and deletes itself and the form when closed. The form must
// therefore be allocated with new, and neither pointer may be used after the close.
QMdiSubWindow* TBasGFrm::addChild(QWidget& form) {
    auto* frame = mdiArea_->addSubWindow(&form);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // A card that closes itself takes its frame with it.
    connect(&form, &QObject::destroyed, frame, &QWidget::close);
    // The toolbar's query may be the card's own, which goes with it; a card that stays binds its query again.
    connect(&form, &QObject::destroyed, this, [this] { ToolbarSorguBirak(*this); });
    form.show();
    frame->show();
    mdiArea_->setActiveSubWindow(frame);
    return frame;
}

QWidget* TBasGFrm::activeChild() const {
    auto* frame = mdiArea_->activeSubWindow();
    // While another window has the focus the MDI area reports no active card; the current one is
    // then used, so a card is still found.
    if (frame == nullptr && !mdiArea_->subWindowList().isEmpty()) frame = mdiArea_->currentSubWindow();
    return frame != nullptr ? frame->widget() : nullptr;
}

// A window other than 0 makes closeEvent report to the host instead of closing. FormCreate resets
// the program id to 0, so this has to be called after it.
void TBasGFrm::setHostWindow(WindowHandle window, int programId) {
    hostWindow_ = window;
    hostProgramId_ = programId;
}

void TBasGFrm::closeEvent(QCloseEvent* event) {
    // The question comes first, so a refusal leaves the stored layout and the report forms alone.
    if (!mayClose()) {
        event->ignore();
        return;
    }
    writeLayout();
    CloseReportForms(*this);
    TBasisKavForm::closeEvent(event);
    if (hostWindow_ != 0) {
        // The host program decides when its module program ends.
        event->ignore();
        // A known program id is sent with 3, otherwise the module's index with 2. The mask keeps
        // the index to seven bits: 5 stays 5, 130 would become 2.
        if (hostProgramId_ != 0)
            postMessage(hostWindow_, {Msg::hostClose, hostProgramId_, 3});
        else
            postMessage(hostWindow_, {Msg::hostClose, moduleIndexOf(host(), MesajModulNo()) & 0x7F, 2});
        return;
    }
    // A card that will not close keeps the program open.
    for (auto* frame : mdiArea_->subWindowList())
        if (!frame->close()) {
            event->ignore();
            return;
        }
    event->accept();
}

bool TBasGFrm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) activationChanged(true);
    if (event->type() == QEvent::WindowDeactivate) activationChanged(false);
    // The call is queued, so it runs once the show event has been handled and control is back in
    // the event loop.
    if (event->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, [this] { processNotice(6, 0); }, Qt::QueuedConnection);
    const bool handled = TBasisKavForm::event(event);
    // Events already arrive while the constructor adds children, before the panel exists, hence
    // the null check. Later, every event refreshes the toolbar while the panel is visible.
    if (processPanel_ != nullptr && processPanel_->isVisible()) updateProcessToolbar();
    return handled;
}

void TBasGFrm::activationChanged(bool active) {
    if (active) {
        if (MesajModulNo() >= 0) host().setCurrentModule(MesajModulNo());
        // The exchange empties the saved caption, so a second activation does not overwrite a
        // title set in the meantime.
        if (!savedCaption_.isEmpty()) setWindowTitle(std::exchange(savedCaption_, {}));
        return;
    }
    const auto caption = windowTitle();
    // Only titles beginning with these four letters, in either case, are shortened. "KAVR Sales -
    // [Order]" is saved as "KAVR Sales" and shown as "Sales" until the next activation. The
    // shortened title normally fails this test, so a repeated deactivation keeps the saved one.
    if (caption.left(4).toUpper() != "KAVR") return;
    const auto bracket = caption.indexOf(" - [");
    savedCaption_ = bracket < 0 ? caption : caption.left(bracket);
    // Without a space indexOf gives -1, so the text is taken from 0 and stays whole.
    setWindowTitle(savedCaption_.mid(savedCaption_.indexOf(' ') + 1));
}

} // namespace talvoren::ui
