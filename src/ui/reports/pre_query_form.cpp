/*
 * Keeps a report's pre-query form in step with its desk, which holds the restrictions, sort
 * levels, scales and options. The constructor builds the pages and fills them from the desk;
 * starting the report hands the control values over, lets the desk work and shows its state again.
 * While a condition or sort panel is open, the form stays on its page and the command buttons are
 * disabled. Keys in the lists and exits from the report's own controls come through one event
 * filter.
 */
#include "ui/reports/pre_query_form.hpp"

#include "ui/forms/shown_text.hpp"
#include "ui/grids/composite_grid.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/reports/pre_query_layout.hpp"
#include "ui/windows/guarded.hpp"

#include <QFocusEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace talvoren::ui {

using namespace pre_query;

TOnSorguForm::TOnSorguForm(WindowHost& host, std::shared_ptr<PreQueryDesk> desk)
    : TFormChild{host, nullptr, WithModule{}}, desk_{std::move(desk)} {
    setObjectName("OnSorguForm");
    const auto sheet = desk_->sheet();
    setWindowTitle(qt(sheet.caption));
    general_ = sheet.general;
    PageControl_.setObjectName("PageControl");
    buildOwnPages(sheet);
    if (general_ == PreQueryGeneralPage::stock) buildStockPage(sheet);
    if (general_ == PreQueryGeneralPage::accounting) buildAccountingPage(sheet);
    buildRestrictionPage(sheet);
    buildSortPage(sheet);
    buildScalePage(sheet);
    buildPrintPage(sheet);
    buildButtons();
    // Pages are looked up by object name, so they must be built before this. A name that matches
    // no page is skipped, and hiding instead of removing keeps the indexes of the other pages.
    for (const auto& hidden : sheet.hiddenPages)
        if (auto* page = PageControl_.findChild<QWidget*>(qt(hidden)); page != nullptr)
            PageControl_.setTabVisible(PageControl_.indexOf(page), false);
    auto* whole = new QVBoxLayout{this};
    whole->addWidget(&PageControl_);
    whole->addWidget(&Button_Panel_);
    // A panel being edited holds the page.
    connect(&PageControl_, &QTabWidget::currentChanged, this, [this](int page) {
        if (conditionOpen_ || sortOpen_) {
            // The signal arrives after the switch, so the page has to be put back: with page_ at
            // 2, a click on tab 3 returns to 2. The blocker keeps that return from calling this
            // slot again.
            const QSignalBlocker quiet{PageControl_};
            PageControl_.setCurrentIndex(page_);
            return;
        }
        page_ = page;
    });
    PageControl_.setCurrentIndex(0);
    // The options go in before refresh(), whose last step unticks KumDokCB_ when the desk does not
    // allow it.
    showOptions();
    showGeneral();
    refresh();
    resize(620, 440);
}

TOnSorguForm::~TOnSorguForm() {
    // The focused edit leaves as the pages go, when nothing is left to hand its exit to.
    for (auto& [control, widget] : own_) widget->removeEventFilter(this);
    own_.clear();
}

bool TOnSorguForm::eventFilter(QObject* watched, QEvent* event) {
    // A key handled here is swallowed, so the list does not act on it as well; Delete with a
    // disabled remove button goes on to the list.
    const auto handled = [&](auto handler) {
        guarded(*this, handler)();
        return true;
    };
    if (watched == &SahaLB_ && isPlainKey(event, Qt::Key_Space)) return handled([this] { IncBtn1Click(); });
    if (watched == &KisitLB_ && isPlainKey(event, Qt::Key_Space)) return handled([this] { editCondition(); });
    if (watched == &KisitLB_ && isPlainKey(event, Qt::Key_Delete) && ExcBtn1_.isEnabled())
        return handled([this] { ExcBtn1Click(); });
    if (watched == &OrderSahaLB_ && isPlainKey(event, Qt::Key_Space)) return handled([this] { IncBtn2Click(); });
    if (watched == &OrderLB_ && isPlainKey(event, Qt::Key_Space)) return handled([this] { openSortPanel(); });
    if (watched == &OrderLB_ && isPlainKey(event, Qt::Key_Delete) && ExcBtn2_.isEnabled())
        return handled([this] { ExcBtn2Click(); });
    if (event->type() == QEvent::FocusOut && !refocusing_) {
        // A popup or another window in front takes the focus without the person leaving the field,
        // so neither counts as an exit. The event itself still goes on to the base.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            for (const auto& [control, widget] : own_)
                if (widget == watched) ownEvent(control.name);
    }
    // Opening the combo's own drop-down also sends FocusOut, with the popup reason, and must not
    // run the exit.
    if (watched == &KisitTurCombo_ && event->type() == QEvent::FocusOut && conditionOpen_ &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        guarded(*this, [this] { KisitTurComboExit(); })();
    return TFormChild::eventFilter(watched, event);
}

std::optional<std::int32_t> TOnSorguForm::windowMessage(const WindowMessage& message) {
    if (static_cast<std::uint32_t>(message.id) != readDraftMessage || message.wParam != readDraftParam)
        return TFormChild::windowMessage(message);
    // click() takes the same path as the person's click, and a disabled button ignores it; the
    // message is answered with 0 in either case.
    btnOku_.click();
    return 0;
}

void TOnSorguForm::changeEvent(QEvent* event) {
    TFormChild::changeEvent(event);
    // ActivationChange comes on gaining and on losing the front; only the gain is passed on.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) guarded(*this, [this] { desk_->activated(); })();
}

// Commands.

void TOnSorguForm::RaporBtn1Click() {
    if (!RaporBtn1_.isEnabled()) return;
    handOptions();
    handGeneral();
    // start() takes no arguments, so the options and the general page must be handed over before
    // it. Everything is then read back from the desk.
    desk_->start();
    showOptions();
    showGeneral();
    refresh();
}

void TOnSorguForm::btnSaklaClick() {
    if (!btnSakla_.isEnabled()) return;
    handOptions();
    desk_->saveDraft();
}

void TOnSorguForm::btnOkuClick() {
    if (!btnOku_.isEnabled()) return;
    if (desk_->readDraft()) {
        for (int row = 1; row <= scaleRows; ++row) ncOlcek_->setCells(1, row, qt(desk_->scale(row)));
        refresh();
    }
}

void TOnSorguForm::refresh() {
    const auto rows = desk_->rows();
    // clear() loses the current row, so it is kept and limited to the new count: with row 4
    // current and the list down to four rows, min(4, 3) gives 3. An emptied list gives -1, no
    // current row.
    const int current = KisitLB_.currentRow();
    {
        const QSignalBlocker quiet{KisitLB_};
        KisitLB_.clear();
        for (const auto& row : rows) KisitLB_.addItem(qt(row.caption));
        KisitLB_.setCurrentRow(std::min(current, KisitLB_.count() - 1));
    }
    const int level = OrderLB_.currentRow();
    OrderLB_.clear();
    for (const auto& field : desk_->levels()) OrderLB_.addItem(qt(field));
    OrderLB_.setCurrentRow(std::min(level, OrderLB_.count() - 1));
    for (int row = 1; row <= scaleRows; ++row) ncOlcek_->setCells(1, row, qt(desk_->scale(row)));
    // This comes last, as the remove buttons depend on the counts of the refilled lists.
    updateState();
}

void TOnSorguForm::updateState() {
    const bool commands = !conditionOpen_ && !sortOpen_;
    const auto state = desk_->state(commands);
    Button_Panel_.setEnabled(commands);
    RaporBtn1_.setEnabled(state.start);
    btnOku_.setEnabled(state.readDraft);
    btnSakla_.setEnabled(state.saveDraft);
    cbSakTas_.setVisible(state.storedDraftShown);
    for (QWidget* control :
         std::initializer_list<QWidget*>{&HelpBtn1_, &CancelBtn1_, &IncBtn1_, &SahaLB_, &tbParBasla_})
        control->setEnabled(commands);
    // With the sort panel open these three keep the state they have; with only a condition panel
    // open they are disabled.
    if (!sortOpen_)
        for (QWidget* control : std::initializer_list<QWidget*>{&IncBtn2_, &OrderSahaLB_, &OrderLB_})
            control->setEnabled(commands);
    ExcBtn1_.setEnabled(commands && KisitLB_.count() > 0);
    ExcBtn2_.setEnabled(commands && OrderLB_.count() > 0);
    tbParBitir_.setEnabled(commands && state.closeParenthesis);
    mnParAc_->setEnabled(state.open);
    mnAndParAc_->setEnabled(state.openAnd);
    mnOrParAc_->setEnabled(state.openOr);
    mnNotParAc_->setEnabled(state.openNot);
    KumDokCB_.setEnabled(state.cumulative);
    // An option that is not allowed loses its tick, so handOptions() hands over false. KirKaySay_
    // is only disabled and keeps its own.
    if (!state.cumulative) KumDokCB_.setChecked(false);
    KirKaySay_.setEnabled(KumDokCB_.isEnabled());
}

void TOnSorguForm::showOptions() {
    const auto options = desk_->options();
    KumDokCB_.setChecked(options.cumulative);
    KirKaySay_.setChecked(options.countAtBreaks);
    BaslikSaha_.setCurrentIndex(options.headerField);
    EkranYazici_->setItemIndex(options.output);
    LandScape_->setItemIndex(options.orientation);
    SirketAdi_.setChecked(options.companyName);
    TarihSaat_.setChecked(options.dateTime);
    BaslikYaz_.setChecked(options.title);
    SayfaNo_.setChecked(options.pageNumber);
    Baslik_.setText(qt(options.titleText));
    ExcelDosya_.setText(qt(options.excelFile));
    TextDosya_.setText(qt(options.textFile));
    HTMLDosya_.setText(qt(options.htmlFile));
    TaslakCB_.setChecked(options.draft);
    Perfore_.setText(qt(options.linesPerPage));
    cbSakTas_.setChecked(options.storedDraft);
    Kopya_.setText(qt(options.copies));
    YaziciAyar_.setChecked(options.printerSetup);
    SifirBasma_.setChecked(options.suppressZeros);
    cbSignFiles_.setChecked(options.signFiles);
    cbSignFiles_.setEnabled(options.signFilesEnabled);
}

void TOnSorguForm::handOptions() {
    // The desk gets a whole new record: a field left out here would arrive with its default
    // instead of the shown value, so a new option needs a line here and in showOptions(). A
    // negative index, as for a group without a choice, becomes 0.
    desk_->setOptions({.cumulative = KumDokCB_.isChecked(),
                       .countAtBreaks = KirKaySay_.isChecked(),
                       .headerField = BaslikSaha_.currentIndex(),
                       .output = std::max(EkranYazici_->ItemIndex(), 0),
                       .orientation = std::max(LandScape_->ItemIndex(), 0),
                       .companyName = SirketAdi_.isChecked(),
                       .dateTime = TarihSaat_.isChecked(),
                       .title = BaslikYaz_.isChecked(),
                       .pageNumber = SayfaNo_.isChecked(),
                       .titleText = textOf(Baslik_),
                       .excelFile = textOf(ExcelDosya_),
                       .textFile = textOf(TextDosya_),
                       .htmlFile = textOf(HTMLDosya_),
                       .draft = TaslakCB_.isChecked(),
                       .linesPerPage = textOf(Perfore_),
                       .storedDraft = cbSakTas_.isChecked(),
                       .copies = textOf(Kopya_),
                       .printerSetup = YaziciAyar_.isChecked(),
                       .suppressZeros = SifirBasma_.isChecked(),
                       .signFiles = cbSignFiles_.isChecked(),
                       .signFilesEnabled = cbSignFiles_.isEnabled()});
}

} // namespace talvoren::ui
