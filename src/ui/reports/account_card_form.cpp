/*
 * Shows and edits one account at a time, while the desk answers the rules and does the storing.
 * showRecord() copies record_ into the controls and collect() copies them back, so handlers that
 * ask the desk about fresh input collect first. Field checks start when the focus leaves a field
 * and run from the event loop. A code has to pass HESAP_KODUExit(), which notes it in
 * lastChecked_, before save() goes on; inserting_ tells a new account from a stored one. A small
 * second dialog picks the company for copying the chart.
 */
#include "ui/reports/account_card_form.hpp"

#include "ui/dialogs/message_dialogs.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/reports/account_card_parts.hpp"
#include "ui/reports/group_code_form.hpp"
#include "ui/windows/guarded.hpp"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace talvoren::ui {
namespace {

/// The texts as the toolkit shows them.
std::vector<QString> shownTexts(const std::vector<std::string>& texts) {
    std::vector<QString> shown;
    shown.reserve(texts.size());
    for (const auto& text : texts) shown.push_back(qt(text));
    return shown;
}

} // namespace

using namespace account_card;

TMuhHesapForm::TMuhHesapForm(WindowHost& host, const AccountCardSheet& sheet, std::shared_ptr<AccountCardDesk> desk,
                             std::shared_ptr<ChartCopyDesk> copyDesk)
    : TFormChild{host, nullptr, WithModule{12, 2}},
      desk_{std::move(desk)},
      copyDesk_{std::move(copyDesk)},
      currencyPage_{sheet.currencyPage},
      groupSheet_{sheet.groups},
      totals_{shownTexts(sheet.totalsTitles), shownTexts(sheet.monthNames)} {
    setObjectName("MuhHesapForm");
    setWindowTitle(qt(sheet.caption));
    HesapPageControl_.setObjectName("HesapPageControl");
    // The order here fixes the tab indexes: card 0, currency 1, extra 2, amounts 3. Hiding the
    // currency and amounts pages further down goes by the numbers 1 and 3, so a page added or
    // moved here changes those too.
    const std::pair<QWidget*, const char*> pages[] = {{&HesapSheet1_, "HesapSheet1"},
                                                      {&HesapSheet3_, "HesapSheet3"},
                                                      {&HesapSheet2_, "HesapSheet2"},
                                                      {&HesapSheet4_, "HesapSheet4"}};
    for (const auto& [page, name] : pages) {
        page->setObjectName(name);
        HesapPageControl_.addTab(page, qt(label(sheet, name)));
    }
    buildCardPage(sheet);
    buildCurrencyPage(sheet);
    buildExtraPage(sheet);
    buildAmountsPage(sheet);
    buildMenus(sheet);
    buildLookups(sheet);
    // The panel's branch restriction is built on the plant of the record that it shows.
    record_ = desk_->newRecord();
    prepareScope();
    if (!sheet.currencyPage) HesapPageControl_.setTabVisible(1, false);
    if (!sheet.amountsPage) HesapPageControl_.setTabVisible(3, false);
    auto* layout = new QVBoxLayout{this};
    layout->addWidget(&HesapPageControl_);

    // Connected after the tabs are added, because adding the first one already changes the current
    // page. Totals are fetched only when their page is opened or a record is shown on it.
    connect(&HesapPageControl_, &QTabWidget::currentChanged, this, guarded(*this, [this] {
        if (HesapPageControl_.currentWidget() == &HesapSheet4_) refreshTotals();
        if (HesapPageControl_.currentWidget() == &HesapSheet3_) {
            DOVIZ_TIPIExit();
            refreshMonetary();
        }
    }));
    // The clicked signal comes only from the person's action. showRecord() ticks this box by code,
    // and a toggled signal would then collect a half-filled form into the record.
    connect(&inflationAdjusted_, &QCheckBox::clicked, this, guarded(*this, [this] {
        collect();
        refreshInflation();
        refreshMonetary();
    }));
    connect(&btnmuavin_, &QPushButton::clicked, this,
            guarded(*this, [this] { desk_->openSubLedger(record_.HESAP_KODU); }));
    refreshGrid();
    startNew();
}

// Brings the form forward on the card page, and with an empty code does no more. Setting the text
// by code does not leave the field, so the check is called directly. A code equal to lastChecked_
// is not read again, which is why save() clears that before coming here.
void TMuhHesapForm::KartaGit(const std::string& code) {
    raise();
    activateWindow();
    HesapPageControl_.setCurrentWidget(&HesapSheet1_);
    HESAP_KODU_.setFocus();
    if (code.empty()) return;
    HESAP_KODU_.setText(qt(code));
    guarded(*this, [this] { HESAP_KODUExit(); })();
}

TMuhHesapForm::~TMuhHesapForm() {
    // The pages go after the fields: each that goes turns the control to another page, whose handler would read the
    // fields that are gone.
    HesapPageControl_.disconnect(this);
}

// Reacts to focus changes without consuming them: the event goes on to the base class in each
// case, and its answer is returned.
bool TMuhHesapForm::eventFilter(QObject* watched, QEvent* event) {
    // The form watches every object of the application. Leaving a field runs its check once the focus has moved, so
    // that a message box it shows does not hand the focus back to the field and leave it again.
    const auto later = [this](auto handler) { QTimer::singleShot(0, this, guarded(*this, std::move(handler))); };
    // While showRecord() fills the form, disabling a focused control can push the focus out of it;
    // showing_ keeps that from starting a check on half-shown values.
    if (event->type() == QEvent::FocusOut && !showing_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup, such as a combo box's own list, takes
        // the focus for a while but does not count as leaving the field.
        const bool leaving = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (leaving && watched == &HESAP_KODU_) later([this] { HESAP_KODUExit(); });
        if (leaving && watched == &agm_) later([this] { agmExit(); });
        // Leaving the name puts the whole of it on the clipboard. This runs at once, as it shows
        // no message box and moves no focus.
        if (leaving && watched == &HS_ADI_) {
            HS_ADI_.selectAll();
            QApplication::clipboard()->setText(HS_ADI_.text());
        }
        if (leaving && watched == &HS_GRKOD_) later([this] { HS_GRKODExit(); });
        if (leaving && watched == &Calis_Bag_)
            later([this] {
                collect();
                refreshInflation();
            });
        if (leaving && watched == &DOVIZ_TIPI_) later([this] { DOVIZ_TIPIExit(); });
        if (leaving && watched == &EnfFHesKod_) later([this] { EnfFHesKodExit(); });
    }
    // This control acts by receiving the focus: it leads on to the currency page where there is
    // one, and otherwise saves. The second such control below saves in both cases.
    if (event->type() == QEvent::FocusIn && watched == &golge_text_) {
        if (currencyPage_) {
            HesapPageControl_.setCurrentWidget(&HesapSheet3_);
            focusLater(DOVIZ_TIPI_);
        } else {
            later([this] { save(); });
        }
    }
    if (event->type() == QEvent::FocusIn && watched == &golge_text2_) later([this] { save(); });
    return TFormChild::eventFilter(watched, event);
}

// Takes record commands only and leaves other messages to the base class. A command without a case
// of its own is still answered with 0.
std::optional<std::int32_t> TMuhHesapForm::windowMessage(const WindowMessage& message) {
    if (message.id != Msg::recordCommand) return TFormChild::windowMessage(message);
    switch (static_cast<RecordCommand>(message.wParam)) {
    case RecordCommand::post: guarded(*this, [this] { save(); })(); break;
    case RecordCommand::remove: guarded(*this, [this] { remove(); })(); break;
    case RecordCommand::insert: startNew(); break;
    case RecordCommand::cancel: KartaGit(record_.HESAP_KODU); break;
    default: break;
    }
    return 0;
}

// An empty code is left alone, and one already checked only refreshes the inflation field, so
// passing through the field does not overwrite edits. Any other code goes to the desk: a refusal
// returns the focus with the text selected, while an accepted or fresh code replaces the whole
// record.
void TMuhHesapForm::HESAP_KODUExit() {
    const auto typed = textOf(HESAP_KODU_);
    if (typed.empty()) return;
    if (typed == lastChecked_) return refreshInflation();
    const auto answer = desk_->checkCode(typed);
    if (answer.outcome == AccountCodeAnswer::Outcome::refused) {
        if (!answer.message.empty()) say(answer.message, true);
        HESAP_KODU_.setFocus();
        HESAP_KODU_.selectAll();
        return;
    }
    record_ = answer.record;
    inserting_ = answer.outcome == AccountCodeAnswer::Outcome::fresh;
    // Takes the code from the answered record, not the typed one. Should the desk answer "100-01"
    // to "10001", showRecord() puts "100-01" in the field too, and the comparison in save() still
    // holds.
    lastChecked_ = record_.HESAP_KODU;
    if (inserting_) newRecordScope();
    showRecord();
    agm_.setEnabled(!answer.typeFixed);
    // The desk names the next control by its object name, so the names set while building are part
    // of this contract. An unknown name leads to the account name.
    auto* next = findChild<QWidget*>(qt(answer.focus));
    focusLater(next != nullptr ? *next : HS_ADI_);
}

void TMuhHesapForm::agmExit() {
    collect();
    const auto type = desk_->typeAfterChoice(record_);
    // The desk may answer with another type than the one chosen; the record and the combo box are
    // then changed together.
    if (type != record_.AGM) choose(agm_, record_.AGM = type);
    refreshInflation();
}

// The desk may replace the entered group. Its answer goes into both the record and the field
// before the group's name is looked up.
void TMuhHesapForm::HS_GRKODExit() {
    collect();
    HS_GRKOD_.setText(qt(record_.HS_GRKOD = desk_->groupAfterEntry(record_)));
    gradi_.setText(qt(desk_->groupName(record_.HS_GRKOD)));
}

// Accepts a positive number that the desk has a name for. Anything else, such as "12x", "-1" or an
// unknown number, becomes "0" with an empty name. The record itself takes the number at the next
// collect().
void TMuhHesapForm::DOVIZ_TIPIExit() {
    bool number = false;
    const int currency = DOVIZ_TIPI_.text().trimmed().toInt(&number);
    const auto name = number && currency > 0 ? desk_->currencyName(currency) : std::nullopt;
    if (!name) DOVIZ_TIPI_.setText("0");
    dovizismi_.setText(qt(name.value_or("")));
}

// An empty code passes without asking the desk; an invalid one gets the focus back and yields
// false.
bool TMuhHesapForm::EnfFHesKodExit() {
    const auto code = EnfFHesKod_.text().trimmed().toStdString();
    if (code.empty() || desk_->inflationAccountValid(code)) return true;
    focusLater(EnfFHesKod_);
    return false;
}

// Decides from record_, not from the controls, so the record must be up to date before the call.
// Clearing a closed field also makes the next collect() store it empty.
void TMuhHesapForm::refreshInflation() {
    const bool open = desk_->inflationAccountOpen(record_);
    enableField(EnfFHesKod_, open);
    if (!open) EnfFHesKod_.clear();
}

// Works like refreshInflation() for the check box: when closed it is unticked, and collect() then
// stores "H".
void TMuhHesapForm::refreshMonetary() {
    const bool open = desk_->monetaryOpen(record_);
    enableField(monetary_, open);
    if (!open) monetary_.setChecked(false);
}

// A record without a code shows empty months and the desk is not asked. Amounts and quantities
// have their own number of decimals, each 2 when the host has no setting for them.
void TMuhHesapForm::refreshTotals() {
    const auto months = record_.HESAP_KODU.empty() ? AccountTotalsModel::Months{} : desk_->totals(record_.HESAP_KODU);
    const auto decimals = host().ndsDecimals(12, 2);
    const int amount = decimals ? (*decimals)[amountKind] : 2;
    const int quantity = decimals ? (*decimals)[quantityKind] : 2;
    const bool trim = host().ndsDecimalType(12, 2) != 0;
    totals_.setMonths(months, amount, quantity,
                      [this, trim](double value, int places) { return qt(host().formatNumber(places, trim, value)); });
}

void TMuhHesapForm::refreshGrid() {
    accounts_.setRecords(desk_->accounts());
    // Each column as wide as its heading and its longest text, so that neither is cut.
    Muplan_grid_.resizeColumnsToContents();
}

void TMuhHesapForm::startNew() {
    record_ = desk_->newRecord();
    inserting_ = true;
    // With no checked code, the next one typed is sure to go to the desk, even if it is the one
    // just shown.
    lastChecked_.clear();
    newRecordScope();
    showRecord();
    // The account shown before may have had a fixed type, which left this box disabled.
    agm_.setEnabled(true);
    HesapPageControl_.setCurrentWidget(&HesapSheet1_);
    focusLater(HESAP_KODU_);
}

// Fills the controls from record_, then lets the desk open or close the dependent fields. The flag
// is raised first and lowered last, so that no focus check runs in between.
void TMuhHesapForm::showRecord() {
    showing_ = true;
    HESAP_KODU_.setText(qt(record_.HESAP_KODU));
    choose(agm_, record_.AGM);
    HS_ADI_.setText(qt(record_.HS_ADI));
    HS_YD_ADI_.setText(qt(record_.HS_YD_ADI));
    HS_GRKOD_.setText(qt(record_.HS_GRKOD));
    gradi_.setText(record_.HS_GRKOD.empty() ? QString{} : qt(desk_->groupName(record_.HS_GRKOD)));
    choose(HS_BLKZ_, record_.HS_BLKZ);
    OLCU_BIRIM_.setText(qt(record_.OLCU_BIRIM));
    choose(CALIS_TIP_, record_.CALIS_TIP);
    choose(Calis_Bag_, record_.CALIS_BAG);
    DOVIZ_TIPI_.setText(QString::number(record_.DOVIZ_TIPI));
    const auto currency = desk_->currencyName(record_.DOVIZ_TIPI);
    dovizismi_.setText(qt(currency.value_or("")));
    choose(HESAPLAMATURU_, record_.HESAPLAMATURU);
    inflationAdjusted_.setChecked(record_.inflationAdjusted == "E");
    monetary_.setChecked(record_.monetary == "E");
    EnfFHesKod_.setText(qt(record_.ENF_FARK_HESKOD));
    for (std::size_t field = 0; field < 8; ++field) {
        // Zero is shown as an empty field, and collect() reads an empty field as "0", so the value
        // survives the round trip.
        numbers_[field]->setText(record_.numbers[field] == 0 ? QString{} : shownNumber(host(), record_.numbers[field]));
        texts_[field]->setText(qt(record_.texts[field]));
    }
    for (std::size_t column = 0; column < 4; ++column) audit_[column]->setText(qt(record_.audit[column]));
    refreshInflation();
    refreshMonetary();
    if (HesapPageControl_.currentWidget() == &HesapSheet4_) refreshTotals();
    SubeIsl_.IsletmeKodu()->refreshFromField();
    SubeIsl_.SubeKodu()->refreshFromField();
    SubeIsl_.AciklamalariGoster();
    showing_ = false;
}

void TMuhHesapForm::newRecordScope() {
    // The record's own numbers changed under the panel's edits.
    SubeIsl_.IsletmeKodu()->refreshFromField();
    SubeIsl_.SubeKodu()->refreshFromField();
    SubeIsl_.YeniKayitHazirla();
}

void TMuhHesapForm::collect() {
    // The scope edits write into the record themselves; a number still being typed goes in now.
    SubeIsl_.IsletmeKodu()->updateRecord();
    SubeIsl_.SubeKodu()->updateRecord();
    record_.HESAP_KODU = textOf(HESAP_KODU_);
    record_.AGM = chosen(agm_);
    record_.HS_ADI = textOf(HS_ADI_);
    record_.HS_YD_ADI = textOf(HS_YD_ADI_);
    record_.HS_GRKOD = textOf(HS_GRKOD_);
    record_.HS_BLKZ = chosen(HS_BLKZ_);
    record_.OLCU_BIRIM = textOf(OLCU_BIRIM_);
    record_.CALIS_TIP = chosen(CALIS_TIP_);
    record_.CALIS_BAG = chosen(Calis_Bag_);
    // Text that is not a whole number gives 0 here, as in DOVIZ_TIPIExit(), so collecting before
    // that check has run still yields a number.
    record_.DOVIZ_TIPI = DOVIZ_TIPI_.text().trimmed().toInt();
    record_.HESAPLAMATURU = chosen(HESAPLAMATURU_);
    record_.inflationAdjusted = inflationAdjusted_.isChecked() ? "E" : "H";
    record_.monetary = monetary_.isChecked() ? "E" : "H";
    record_.ENF_FARK_HESKOD = EnfFHesKod_.text().trimmed().toStdString();
    for (std::size_t field = 0; field < 8; ++field) {
        record_.numbers[field] = host().readNumber(textOf(*numbers_[field]).empty() ? "0" : textOf(*numbers_[field]));
        record_.texts[field] = textOf(*texts_[field]);
    }
}

// Goes from the code to the group, then the plant and branch, then the desk; the first refusal
// ends it with the entries still on the form.
void TMuhHesapForm::save() {
    // A code that differs from lastChecked_ has not been answered by the desk, so record_ may
    // belong to another account. With "100" checked and "101" in the field, the save stops and
    // sends the focus to the code.
    if (HESAP_KODU_.text().trimmed().isEmpty() || textOf(HESAP_KODU_) != lastChecked_) {
        HesapPageControl_.setCurrentWidget(&HesapSheet1_);
        return focusLater(HESAP_KODU_);
    }
    collect();
    if (!desk_->groupKnown(record_.HS_GRKOD)) {
        // A group that does not exist yet is opened in the group form; the save goes on afterwards.
        auto sheet = groupSheet_;
        // The code goes into a copy, so the kept sheet does not carry it into the next opening.
        sheet.code = record_.HS_GRKOD;
        Tmuhgrupform groups{host(), sheet, desk_->groupDesk(), this};
        groups.ShowModal();
        gradi_.setText(qt(desk_->groupName(record_.HS_GRKOD)));
    }
    switch (SubeIsl_.KodlariDogrula()) {
    // These refusals name only a control, so refuse() moves the focus there without a message of
    // its own.
    case TSubeIsletme::Check::unknownPlant: return refuse({"ISLETME_KODU"});
    case TSubeIsletme::Check::unknownBranch: return refuse({"SUBE_KODU"});
    case TSubeIsletme::Check::ok: break;
    }
    if (const auto refusal = desk_->save(record_, inserting_)) return refuse(*refusal);
    refreshGrid();
    // The stored account is shown again, with what the save added to it, and the code takes the focus.
    lastChecked_.clear();
    KartaGit(record_.HESAP_KODU);
    // Queued after the focus change that HESAP_KODUExit() queues from within KartaGit(), so the
    // code field has the last word.
    focusLater(HESAP_KODU_);
}

void TMuhHesapForm::remove() {
    // An account that was never stored has nothing to remove.
    if (inserting_ || record_.HESAP_KODU.empty()) return;
    if (const auto refusal = desk_->remove(record_.HESAP_KODU)) return refuse(*refusal);
    refreshGrid();
    startNew();
}

// The plant and branch edits come from the scope panel, other controls are found by object name,
// and an unknown name falls back to the code. The page holding the control is brought up before
// the focus is set, since a control on a hidden page cannot show it.
void TMuhHesapForm::refuse(const CardRefusal& refusal) {
    if (!refusal.message.empty()) say(refusal.message, true);
    QWidget* control = refusal.control == "ISLETME_KODU" ? SubeIsl_.IsletmeKodu()
                       : refusal.control == "SUBE_KODU"  ? SubeIsl_.SubeKodu()
                                                         : findChild<QWidget*>(qt(refusal.control));
    if (control == nullptr) control = &HESAP_KODU_;
    for (QWidget* page : {&HesapSheet1_, &HesapSheet3_, &HesapSheet2_, &HesapSheet4_})
        if (page->isAncestorOf(control)) HesapPageControl_.setCurrentWidget(page);
    control->setFocus();
}

// Result 1 is what the dialog sets on OK. The copy runs only if the desk has a question for the
// chosen company and the person answers yes; any other way out changes nothing.
void TMuhHesapForm::copyChart() {
    TfrmHesPlanKop dialog{host(), *copyDesk_, this};
    if (dialog.ShowModal() != 1) return;
    const auto company = dialog.company();
    const auto question = desk_->copyQuestion(company);
    if (!question) return;
    if (showMessageDialog({.text = *question,
                           .title = windowTitle().toStdString(),
                           .buttons = DialogButtons::yesNo,
                           .icon = DialogIcon::question}) != DialogAnswer::yes)
        return;
    say(desk_->copyChart(company));
}

void TMuhHesapForm::focusLater(QWidget& control) {
    // The control is also the timer's context, so if it is destroyed before the timer fires, the
    // call is dropped and the captured reference is not used.
    QTimer::singleShot(0, &control, [&control] { control.setFocus(); });
}

void TMuhHesapForm::say(const std::string& text, bool warning) {
    showMessageDialog({.text = text,
                       .title = windowTitle().toStdString(),
                       .icon = warning ? DialogIcon::warning : DialogIcon::information});
    activateWindow(); // before the caller puts the focus where it belongs
}

// Keeps the desk by reference, so the desk must outlive the dialog; copyChart() passes one that
// the form holds by shared pointer.
TfrmHesPlanKop::TfrmHesPlanKop(WindowHost& host, ChartCopyDesk& desk, QWidget* owner)
    : TKavForm{host, owner, WithModuleIndex{10}}, desk_{desk} {
    setObjectName("frmHesPlanKop");
    setWindowTitle("Hesap Planı Kopyalama");
    setWindowFlag(Qt::Dialog);
    resize(392, 105);
    const std::pair<QWidget*, const char*> names[] = {{&Sirket_L_, "Sirket_L"},
                                                      {&Sirket_, "Sirket"},
                                                      {&NRSirket_, "NRSirket"},
                                                      {&btnTamam_, "btnTamam"},
                                                      {&btnIptal_, "btnIptal"}};
    for (const auto& [control, name] : names) control->setObjectName(name);
    NRSirket_.setFocusPolicy(Qt::NoFocus);
    btnTamam_.setDefault(true);
    auto* grid = new QGridLayout{this};
    grid->addWidget(&Sirket_L_, 0, 0);
    grid->addWidget(&Sirket_, 0, 1);
    grid->addWidget(&NRSirket_, 0, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(&btnTamam_);
    buttons->addWidget(&btnIptal_);
    grid->addLayout(buttons, 1, 0, 1, 3);
    connect(&NRSirket_, &QPushButton::clicked, this, guarded(*this, [this] {
        const auto chosen = desk_.lookUp();
        // An empty answer from the look-up keeps what was typed.
        if (!chosen.empty()) Sirket_.setText(qt(chosen));
        Sirket_.setFocus();
    }));
    connect(&btnTamam_, &QPushButton::clicked, this, guarded(*this, [this] { btnTamamClick(); }));
    connect(&btnIptal_, &QPushButton::clicked, this, [this] { close(); });
}

// Writes the trimmed code back, so that the field holds exactly what the desk is asked about. An
// empty or unacceptable code keeps the dialog open with the focus in the field, and blanks alone
// never reach the desk.
void TfrmHesPlanKop::btnTamamClick() {
    const auto code = Sirket_.text().trimmed();
    if (!code.isEmpty()) Sirket_.setText(code);
    if (code.isEmpty() || !desk_.acceptable(code.toStdString())) return Sirket_.setFocus();
    setModalResult(1);
    close();
}

} // namespace talvoren::ui
