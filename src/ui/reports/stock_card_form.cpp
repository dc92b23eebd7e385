/*
 * Runs the stock card form around one record, record_, which the desk creates, fetches or copies
 * and the controls show. The constructor builds the pages and the menu first, since later steps
 * find controls by object name. Leaving a field reaches its check through eventFilter and a zero
 * timer, while record commands arrive as window messages. Before the desk judges or copies the
 * record, collect() runs. inserting_ tells a new card from a stored one, and lastChecked_ holds
 * the code that the current record was fetched for.
 */
#include "ui/reports/stock_card_form.hpp"

#include "ui/dialogs/message_dialogs.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/reports/group_entry_form.hpp"
#include "ui/reports/stock_card_columns.hpp"
#include "ui/reports/stock_card_page_parts.hpp"
#include "ui/windows/guarded.hpp"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace talvoren::ui {

namespace {

/// The label beside a code that shows its name: KOD_1_ISIM for KOD_1, GRUP_ISIM for GRUP_KODU.
QString nameDisplay(const std::string& control) {
    // Two controls break the suffix rule, which would turn GRUP_KODU into GRUP_KODU_ISIM.
    if (control == "GRUP_KODU") return "GRUP_ISIM";
    if (control == "SATICI_KODU") return "SATICI_ISIM";
    return qt(control + "_ISIM");
}

/// The lookup button beside a code field of the card, which F2 in the field opens as the button does.
const char* lookupOfField(const QString& field) {
    // STOK_KODUDB and Kopyakod share a button; lookUp tells them apart by whether Kopyakod is
    // visible. A field that is not listed gives nullptr, and F2 then goes on to the base class.
    static const std::map<QString, const char*> buttons{
        {"STOK_KODUDB", "StokRehberBtn"}, {"Kopyakod", "StokRehberBtn"},     {"MUH_DETAYKODU", "MuhDetayRehberBtn"},
        {"DEPO_KODU", "DepoRehberBtn"},   {"GRUP_KODU", "StokGrpRehberBtn"}, {"KOD_1", "StokKod1RehberBtn"},
        {"KOD_2", "StokKod2RehberBtn"},   {"KOD_3", "SpeedButton3"},         {"KOD_4", "SpeedButton2"},
        {"KOD_5", "SpeedButton4"},        {"SATICI_KODU", "CariRehberBtn"},  {"URETICI_KODU", "UretRehBtn"},
        {"dbHacimKodu", "SpeedButton1"},  {"MGRUP", "MaliGrupRehBtn"},       {"dbBagliStokKod", "rbBagliStokKod"},
        {"dbYapKod", "rbYapKod"},         {"dbedtMsrfMrk", "rhbrMsrfMrk"}};
    const auto found = buttons.find(field);
    return found == buttons.end() ? nullptr : found->second;
}

} // namespace

TStokPageForm::TStokPageForm(WindowHost& host, const StockCardSheet& sheet, std::shared_ptr<StockCardDesk> desk)
    : TFormChild{host, nullptr, WithModule{4, 16}},
      desk_{std::move(desk)},
      labels_{sheet.labels},
      gridTitles_{sheet.gridTitles},
      checkDigits_{sheet.checkDigits},
      uniqueManufacturer_{sheet.uniqueManufacturer} {
    setObjectName("StokPageForm");
    setWindowTitle(qt(sheet.caption));
    StokMasPageKontrol_.setObjectName("StokMasPageKontrol");
    buildPages(sheet);
    buildFirstPage();
    buildSecondPage();
    buildExtraPage(sheet);
    buildUserPage(sheet);
    buildSerialAndOtherPages();
    placePageWidgets(sheet);
    buildMenu(sheet.foreignLanguageEntry);
    record_ = desk_->newRecord();
    prepareScope();
    auto* layout = new QVBoxLayout{this};
    layout->addWidget(&StokMasPageKontrol_);
    resize(760, 560);

    // The sheet's switches decide which optional controls show. This has to follow the building of
    // the pages, as the controls are used without a null test.
    for (auto* check : barcodeBoxes_) check->setVisible(checkDigits_);
    CDigit_Stok_->setVisible(checkDigits_);
    control("CDigit_Uretici")->setVisible(checkDigits_);
    for (const char* name : {"KUL_MIK", "KUL_MIK_L"}) control(name)->setVisible(sheet.usageRatio);
    gbEsnekYapilandirma_->setVisible(sheet.flexible);
    for (const char* name : {"MGRUP", "MaliGrupRehBtn", "MGRUP_L"}) control(name)->setVisible(sheet.costGroup);

    // Connected only now, because a tab widget also reports a change of page while pages are being
    // added, and pageShown needs the finished form.
    connect(&StokMasPageKontrol_, &QTabWidget::currentChanged, this, guarded(*this, [this] { pageShown(); }));
    refreshGrid();
    startNew();
}

// The fields are read from the record on each call, so the caller gets a copy that later changes
// to the record do not touch.
StockUnitFields TStokPageForm::unitFields() const {
    return unitColumns().load(record_);
}

StockPriceFields TStokPageForm::priceFields() const {
    return priceColumns().load(record_);
}

// Call this after both record_ and inserting_ are set: the units page is also told whether the
// card is a stored one.
void TStokPageForm::showPageWidgets() {
    units_->showItem(record_.text("STOK_KODU"), unitFields(), !inserting_);
    prices_->showItem(priceFields());
    loadInformationPage();
}

// The information pages ask the database; only the one in front loads, as it comes to the front or the card changes.
void TStokPageForm::loadInformationPage() {
    const auto code = record_.text("STOK_KODU");
    // A card still being entered, or one without a code, is not asked about, and the information
    // pages are left as they are.
    if (inserting_ || code.empty()) return;
    auto* current = StokMasPageKontrol_.currentWidget();
    if (current == &page("StokTutMikTabSheet"))
        totals_->showItem(code, record_.number("STSABITEK.BIRIM_MALIYET"),
                          record_.number("STSABITEK.CURBIRIM_MALIYET"));
    if (current == &page("DepoSheet")) warehouses_->showItem(code);
    if (current == &page("fiatsheet")) priceList_->showItem(code);
    if (current == &page("EsnekTab")) configurations_->showItem(code);
    if (current == &page("DovizBilgileri")) currencies_->showItem(code);
}

// The actions read the code field when they are triggered, not when the menu is built, so they
// work on the code that stands there at that moment.
void TStokPageForm::buildMenu(bool foreignLanguages) {
    StokPop_.setObjectName("StokPop");
    auto* serials = StokPop_.addAction(caption("SeriBakiyezleme1"));
    serials->setObjectName("SeriBakiyezleme1");
    connect(serials, &QAction::triggered, this,
            guarded(*this, [this] { desk_->showSerialBalances(STOK_KODUDB_->text().toStdString()); }));
    auto* copy = StokPop_.addAction(caption("StokKartKopyalama1"));
    copy->setObjectName("StokKartKopyalama1");
    connect(copy, &QAction::triggered, this, guarded(*this, [this] { startCopy(); }));
    auto* highest = StokPop_.addAction(QString{});
    highest->setObjectName("BalayanlarnSonuncusu1");
    // The caption is made afresh each time the menu opens. With ABC123456 in the field it starts
    // with " (ABC12345)", as only eight characters are kept.
    connect(&StokPop_, &QMenu::aboutToShow, this, [this, highest, copy] {
        highest->setText(" (" + STOK_KODUDB_->text().left(8) + ")" + caption("BalayanlarnSonuncusu1"));
        highest->setEnabled(!STOK_KODUDB_->text().isEmpty());
        copy->setEnabled(!STOK_KODUDB_->text().trimmed().isEmpty());
    });
    connect(highest, &QAction::triggered, this, guarded(*this, [this] {
                const auto found = desk_->highestWithPrefix(STOK_KODUDB_->text().toStdString());
                // An empty answer leaves the typed code alone. In both cases the focus returns to
                // the field, so that the user can go on editing the code.
                if (!found.empty()) STOK_KODUDB_->setText(qt(found));
                focusLater(*STOK_KODUDB_);
            }));
    auto* languages = StokPop_.addAction(caption("YabancDilGirii1"));
    languages->setObjectName("YabancDilGirii1");
    languages->setVisible(foreignLanguages);
    connect(languages, &QAction::triggered, this,
            guarded(*this, [this] { desk_->foreignLanguageEntry(STOK_KODUDB_->text().toStdString()); }));
    STOK_KODUDB_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(STOK_KODUDB_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { StokPop_.popup(STOK_KODUDB_->mapToGlobal(at)); });
}

// The panel gets its source of plants and branches first, then the record to edit, then the
// session's rights. It keeps plain pointers to the first two, so both must live as long as the
// panel.
void TStokPageForm::prepareScope() {
    auto& scope = desk_->scopeDesk();
    SubeIsl_->setDesk(&scope);
    SubeIsl_->setDataSource(&scope_);
    SubeIsl_->Hazirla(scope.session());
}

// Searches all descendants of the form and gives nullptr for an unknown name.
QWidget* TStokPageForm::control(const std::string& name) const {
    return findChild<QWidget*>(qt(name));
}

// Opens the card with the given code by running the same check as leaving the code field by hand,
// since setting the text alone moves no focus. An empty code only brings the first page and its
// code field to the front. A code equal to lastChecked_ is not fetched again.
void TStokPageForm::StokKoduGit(const std::string& code) {
    raise();
    activateWindow();
    StokMasPageKontrol_.setCurrentWidget(&page("StokMas1TabSheet"));
    STOK_KODUDB_->setFocus();
    if (code.empty()) return;
    STOK_KODUDB_->setText(qt(code));
    guarded(*this, [this] { STOK_KODUDBExit(); })();
}

bool TStokPageForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier)
        if (const char* name = lookupOfField(watched->objectName())) {
            // The key is consumed even when the button is disabled or hidden, and then nothing
            // opens. The timer lets the key event finish before the lookup starts.
            if (auto* button = control(name); button != nullptr && button->isEnabled() && button->isVisible())
                QTimer::singleShot(0, this, guarded(*this, [this, name = std::string{name}] { lookUp(name); }));
            return true;
        }
    // Leaving a field runs its check once the focus has moved, so that a message it shows does not hand the focus
    // back to the field and leave it again.
    if (event->type() == QEvent::FocusOut && !showing_) {
        // Changing to another window or opening a popup, such as the code field's menu, also takes
        // the focus, but the user has not left the field, so no check is queued.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const bool leaving = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (const auto exit = exits_.find(watched); leaving && exit != exits_.end())
            QTimer::singleShot(0, this, guarded(*this, exit->second));
    }
    // Entering either of these controls saves the card. The field that lost the focus has queued
    // its own check before this save is queued.
    if (event->type() == QEvent::FocusIn && (watched == golge_text_ || watched == Golgetext2_))
        QTimer::singleShot(0, this, guarded(*this, [this] { save(); }));
    return TFormChild::eventFilter(watched, event);
}

std::optional<std::int32_t> TStokPageForm::windowMessage(const WindowMessage& message) {
    // Other messages go to the base class. A record command is answered with 0, even one that no
    // case below handles.
    if (message.id != Msg::recordCommand) return TFormChild::windowMessage(message);
    // A save or a delete may say why it did not happen: after the key that asked for it has gone its way, so that the
    // message box cannot take the focus from under the key.
    switch (static_cast<RecordCommand>(message.wParam)) {
    case RecordCommand::post: QTimer::singleShot(0, this, guarded(*this, [this] { save(); })); break;
    case RecordCommand::remove: QTimer::singleShot(0, this, guarded(*this, [this] { remove(); })); break;
    case RecordCommand::insert: startNew(); break;
    case RecordCommand::cancel: guarded(*this, [this] { cancel(); })(); break;
    default: break;
    }
    return 0;
}

// Takes the card from the desk when the code has changed, then moves the focus on. A code that the
// desk calls fresh starts a new card, which also gets its scope from the panel.
void TStokPageForm::STOK_KODUDBExit() {
    const auto typed = STOK_KODUDB_->text().trimmed().toStdString();
    if (typed.empty()) {
        // An empty code pulls the focus back unless it went to the grid, which would otherwise be
        // out of reach while no code is typed.
        if (QApplication::focusWidget() != stsabit_grid_) focusLater(*STOK_KODUDB_);
        return;
    }
    // Fetching again for an unchanged code would replace record_ and lose what was entered since.
    // lastChecked_ follows the record that came back, so the next comparison is with the card in
    // hand.
    if (typed != lastChecked_) {
        auto answer = desk_->checkCode(typed);
        // Only the record is moved out of the answer; its outcome can still be read on the next
        // line.
        record_ = std::move(answer.record);
        inserting_ = answer.outcome == StockCodeAnswer::Outcome::fresh;
        lastChecked_ = record_.text("STOK_KODU");
        if (inserting_) {
            // The record has just been replaced under the panel, so both edits are read again
            // before the panel sets the new card's scope. Otherwise they could still hold the
            // previous card's codes.
            SubeIsl_->IsletmeKodu()->refreshFromField();
            SubeIsl_->SubeKodu()->refreshFromField();
            SubeIsl_->YeniKayitHazirla();
        }
        showRecord();
    }
    // The cast gives both branches of the conditional the common type QWidget, as the two controls
    // have different classes.
    focusLater(CDigit_Stok_->isVisible() && CDigit_Stok_->isEnabled() ? static_cast<QWidget&>(*CDigit_Stok_)
                                                                      : *STOK_ADI_);
}

// Hides the code field and shows the field for the source code in its place, until endCopy swaps
// them back. The card's own code stays in the hidden field, which is why it may not be blank.
void TStokPageForm::startCopy() {
    if (STOK_KODUDB_->text().trimmed().isEmpty()) return;
    STOK_KODUDB_->hide();
    Kopyakod_->clear();
    Kopyakod_->show();
    STOK_KODU_L_->setText(caption("Kopyakod"));
    focusLater(*Kopyakod_);
}

void TStokPageForm::KopyakodExit() {
    // Hiding the field while it has the focus makes it lose the focus, which can queue this
    // handler once more after the copy has ended; the test turns that call away.
    if (!Kopyakod_->isVisible()) return;
    const auto source = Kopyakod_->text().trimmed().toStdString();
    if (source.empty()) return focusLater(*Kopyakod_);
    collect();
    auto copy = desk_->copyOf(source, record_);
    // A blank source, or one that the desk gives no copy for, leaves copy mode open with the focus
    // in the field, and record_ is not replaced.
    if (!copy) return focusLater(*Kopyakod_);
    record_ = std::move(*copy);
    endCopy();
    showRecord();
    focusLater(*STOK_ADI_);
}

void TStokPageForm::endCopy() {
    if (!Kopyakod_->isVisible()) return;
    Kopyakod_->hide();
    STOK_KODUDB_->show();
    STOK_KODU_L_->setText(caption("STOK_KODUDB"));
}

// Has the desk judge the code in the field just left. A refused code gets the focus back; an
// accepted one has its name shown, if the form has a label for it.
void TStokPageForm::leaveChecked(QWidget& field) {
    auto* edit = qobject_cast<QLineEdit*>(&field);
    if (edit == nullptr) return;
    collect();
    const auto name = field.objectName().toStdString();
    const auto check = desk_->leave(name, textOf(*edit), record_);
    if (!check.message.empty()) say(check.message, true);
    // The desk may ask for the group entry form instead of a verdict. The focus then returns to
    // the field, so that the code is checked again when it is next left.
    if (check.openGroupEntry) {
        TGrInput_Form::GrupKoduGir(host(), desk_->groupEntrySheet(edit->text().trimmed().toStdString()),
                                   desk_->groupCodes(), this);
        showNames();
        return focusLater(field);
    }
    if (!check.accepted) return focusLater(field);
    if (auto* shown = findChild<QLabel*>(nameDisplay(name)); shown != nullptr) shown->setText(qt(check.name));
    // The names of page 2 follow every change of its codes.
    if (StokMasPageKontrol_.currentWidget() == &page("StokMas2TabSheet")) showNames();
}

void TStokPageForm::CDigitExit(QCheckBox& box, QLineEdit& code, const std::string& column) {
    if (!checkDigits_ || !box.isChecked()) return;
    const bool stockCode = column == "STOK_KODU";
    // An empty code is passed over in silence, except for the stock code, which goes on to the
    // desk.
    if (!stockCode && code.text().isEmpty()) return;
    collect();
    const auto check = desk_->withCheckDigit(record_, column);
    if (!check.accepted) {
        say(check.message, true);
        // Unticking the box lets the user leave a refused barcode as it is; for other columns the
        // box stays ticked, and the next run checks again.
        if (column.starts_with("BARKOD")) box.setChecked(false);
        return focusLater(code);
    }
    code.setText(qt(check.code));
    record_.set(column, check.code);
    // The extended stock code is the new card's code: the save must not take it for another one.
    if (stockCode) lastChecked_ = check.code;
    // The last character of the column name picks the flag: BARKOD1 gives '1' - '1' = 0 and
    // BARKOD3 gives 2. A barcode column must therefore end in a digit from 1 up to the number of
    // flags.
    if (column.starts_with("BARKOD")) barcodeTyped_[static_cast<std::size_t>(column.back() - '1')] = true;
}

// Tested only where the sheet asks for unique codes, manufacturerTyped_ is set and the field is
// not empty.
void TStokPageForm::URETICI_KODUExit() {
    if (!uniqueManufacturer_ || !manufacturerTyped_ || URETICI_KODU_->text().isEmpty()) return;
    collect();
    const auto check = desk_->manufacturerAccepted(record_);
    if (check.accepted) return;
    say(check.message, true);
    focusLater(*URETICI_KODU_);
}

// No answer from the desk leaves the choice unmade and the card as it was. A choice of stock item
// leads to another card or to the source of a copy; other choices go into a record column, a
// control or both.
void TStokPageForm::lookUp(const std::string& button) {
    collect();
    const auto answer = desk_->lookUp(button, record_);
    if (!answer) return;
    if (button == "StokRehberBtn") {
        if (Kopyakod_->isVisible()) {
            Kopyakod_->setText(qt(answer->value));
            return KopyakodExit();
        }
        return StokKoduGit(answer->value);
    }
    if (!answer->column.empty()) {
        // A column that holds an integer keeps its type: "12" is stored as 12, and text that is
        // not a whole number as 0. Other columns are set to the text itself.
        auto* value = record_.find(answer->column);
        if (value != nullptr && std::holds_alternative<std::int32_t>(*value))
            *value = static_cast<std::int32_t>(QString::fromStdString(answer->value).toInt());
        else
            record_.set(answer->column, answer->value);
    }
    auto* target = answer->control.empty() ? nullptr : control(answer->control);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->setText(qt(answer->value));
        // Setting the text makes no field lose the focus, so the check of the chosen code is run
        // here directly.
        if (exits_.contains(edit)) leaveChecked(*edit);
        focusLater(*edit);
    }
    // With no control named, the choice is only in the record, and the whole card is shown again
    // to bring it into view.
    if (answer->control.empty()) showRecord();
    // A chosen supplier has its name shown as any change of the card on its page shows it.
    if (StokMasPageKontrol_.currentWidget() == &page("StokMas2TabSheet")) showNames();
}

void TStokPageForm::pageShown() {
    if (record_.text("STOK_KODU").empty() && StokMasPageKontrol_.currentWidget() != &page("StokMas1TabSheet")) {
        // No other page opens before the card has a code.
        StokMasPageKontrol_.setCurrentWidget(&page("StokMas1TabSheet"));
        // Changing the page has already called this method again for the first page, so there is
        // nothing left to do here.
        return;
    }
    if (StokMasPageKontrol_.currentWidget() == &page("StokMas2TabSheet")) showNames();
    if (StokMasPageKontrol_.currentWidget() == &page("SeriSheet") && inserting_) showSerialDefaults();
    showPicture();
    loadInformationPage();
}

void TStokPageForm::showSerialDefaults() {
    collect();
    const auto defaults = desk_->serialDefaults(record_.text("SERI_BAK"));
    if (!defaults) return;
    for (const auto& [column, value] : {std::pair{"GIRIS_SERI", &defaults->GIRIS_SERI},
                                        {"CIKIS_SERI", &defaults->CIKIS_SERI},
                                        {"SERI_GIR_OT", &defaults->SERI_GIR_OT},
                                        {"SERI_CIK_OT", &defaults->SERI_CIK_OT}})
        if (!value->empty()) {
            // Record and box are set together, so that they agree without showing the whole card
            // again. Only "E" ticks the box; another value clears it, and an empty default leaves
            // both alone.
            record_.set(column, *value);
            static_cast<QCheckBox*>(control(column))->setChecked(*value == "E");
        }
    enableField(*control("SERI_GIR_OT"), defaults->entryBoxEnabled);
    enableField(*control("SERI_CIK_OT"), defaults->exitBoxEnabled);
}

// A new card clears the picture. A stored card's code is set only while the first page is in
// front, and pageShown calls this again when the user returns there.
void TStokPageForm::showPicture() {
    if (inserting_)
        NISTOK_->setCode({});
    else if (StokMasPageKontrol_.currentWidget() == &page("StokMas1TabSheet"))
        NISTOK_->setCode(qt(record_.text("STOK_KODU")));
}

// A new card's serial page may have disabled the automatic boxes for the company's switches; a stored card is the
// person's to set.
void TStokPageForm::enableSerialBoxes() {
    for (const char* name : {"SERI_GIR_OT", "SERI_CIK_OT", "SERI_BAK"}) enableField(*control(name), true);
}

// The desk gives pairs of label name and text; a pair whose label the form does not have is
// skipped.
void TStokPageForm::showNames() {
    for (const auto& [shown, name] : desk_->codeNames(record_))
        if (auto* label = findChild<QLabel*>(qt(shown))) label->setText(qt(name));
}

// Asks the desk for its items again and hands them over as one list instead of changing single
// rows.
void TStokPageForm::refreshGrid() {
    lines_.setRecords(desk_->items());
}

} // namespace talvoren::ui
