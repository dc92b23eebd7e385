/*
 * Takes the payment rows of one customer's document. The top panel names customer and document;
 * leaving it opens their rows from the desk and disables the panel, which is skipped when the
 * sheet brings an amount. A row is typed field by field, and the focus reaching golge_text_ has it
 * checked by the desk and added to entries_, from which grid and totals are redrawn. closeEvent()
 * decides whether the form may close, and answer() gives the result. Since much of this runs while
 * the focus is moving, focus changes are mostly posted through refocus().
 */
#include "ui/windows/quick_collection_form.hpp"

#include "ui/forms/components.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/windows/guarded.hpp"
#include "ui/windows/quick_collection_parts.hpp"
#include "ui/windows/typed_values.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <cmath>

namespace talvoren::ui {

using namespace quick_collection;

TfrmHizliTahsilat::TfrmHizliTahsilat(WindowHost& host, const QuickCollectionSheet& sheet, CollectionDesk& desk)
    : TKavForm{host, nullptr, WithModuleIndex{quickCollectionModuleIndex}},
      sheet_{sheet},
      desk_{desk},
      entries_{sheet.entries} {
    setObjectName("frmHizliTahsilat");
    setWindowTitle("Hızlı Tahsilat Kayıtları");
    build();
    layOut();
    // The values that clearEntry() puts into each new row; they start with the sheet's and then
    // follow the last row stored.
    remembered_ = {.currency = sheet.currency,
                   .projectCode = sheet.projectCode,
                   .salesmanCode = sheet.salesmanCode,
                   .referenceCode = sheet.referenceCode};
    IsTarih_.setVisible(sheet.showDate);
    IsTarih_L_.setVisible(sheet.showDate);
    // An invoice's rows are the invoice's: only without an amount does the person say whose they are.
    pnlUst_.setEnabled(sheet.amount <= 0);
    if (sheet.amount > 0) {
        lblInfo2_.setText(qt(host.messageText(amountLineMessage, amountLineModule)) + " " +
                          shownNumber(host, sheet.amount, sheet.amountDecimals));
    } else {
        lblInfo2_.clear();
        lblInfo2_.hide();
    }
}

void TfrmHizliTahsilat::FormCreate() {
    setUpGrid();
}

void TfrmHizliTahsilat::showEvent(QShowEvent* event) {
    TKavForm::showEvent(event);
    // Only the first showing fills the form; a later one would overwrite what has been typed and
    // lengthen the title again.
    if (std::exchange(shown_, true)) return;
    widenToGrid();
    BaslikAyarla();
    AlanlariAyarla();
    CariKodu_.setText(qt(sheet_.customerCode));
    CariKoduAck_.setText(qt(sheet_.customerName));
    BelgeNo_.setText(qt(sheet_.documentNumber));
    BelgeNo_.setEnabled(!sheet_.documentNumberFixed);
    BelgeNoRhb_.setEnabled(BelgeNo_.isEnabled());
    BelgeNo_L_.setEnabled(!sheet_.documentNumberFixed);
    IsTarih_.setText(qt(sheet_.dateText));
    rememberedCard_.clear();
    // The rows that came with the sheet are no change, so the form can be closed without accepting
    // until one is added or deleted.
    changed_ = false;
    showRows();
    // With an amount given the panel is disabled and there is nothing to name, so the entry begins
    // at once.
    if (!pnlUst_.isEnabled()) return YeniSatiraGec();
    clearEntry();
    ToplamlariGoster();
    // Not yet active, so no control is left and nothing is checked.
    (BelgeNo_.isEnabled() ? BelgeNo_ : CariKodu_).setFocus(Qt::OtherFocusReason);
}

void TfrmHizliTahsilat::lookUp(TKavEdit& edit, const LookupRequest& request) {
    edit.setFocus();
    const auto chosen = hooks().singleLookup(*this, request);
    // An empty answer leaves the text as it was.
    if (!chosen.isEmpty()) edit.setText(chosen);
}

void TfrmHizliTahsilat::lookUpDocument() {
    const auto quoted = [](QString text) { return "'" + text.replace('\'', "''") + "'"; };
    BelgeNo_.setFocus();
    auto restriction = " HAREKET_TURU=" + quoted("D") + " AND ACIKLAMA LIKE " + quoted("TAHS_LAT%");
    // A customer already typed narrows the list to their documents; the quotes in the code are
    // doubled by `quoted`.
    if (const auto customer = CariKodu_.text().trimmed(); !customer.isEmpty())
        restriction += " AND CARI_KOD = " + quoted(customer);
    using Column = LookupRequest::Column;
    constexpr int dateType = 9;
    const auto row =
        hooks().rowLookup(*this, {.table = "CAHAR",
                                  .keyField = "DISTINCT BELGE_NO",
                                  .restriction = restriction,
                                  .caption = tagText(2060),
                                  .columns = {Column{tagText(298), 1, {}}, Column{tagText(290), 1, "CARI_KOD"},
                                              Column{tagText(251), dateType, "TARIH"}}});
    // The three texts come in the order of the columns above. A shorter answer, such as an empty
    // one, changes no field.
    if (row.size() < 3) return;
    // Number, customer and day at once: the rows of that document are opened when the panel is left.
    BelgeNo_.setText(row[0].trimmed());
    CariKodu_.setText(row[1].trimmed());
    IsTarih_.setText(row[2].trimmed());
}

// Decides by where the focus has gone: out of the panel, the whole panel is checked; to another of
// its fields, only a customer code just left is.
void TfrmHizliTahsilat::topPanelExit(const TKavEdit& left) {
    const auto* next = QApplication::focusWidget();
    // Another window taking the focus leaves nothing.
    if (next == nullptr || !isAncestorOf(next) || !pnlUst_.isEnabled()) return;
    if (!pnlUst_.isAncestorOf(next)) return pnlUstExit();
    if (&left == &CariKodu_) CariKontrol();
}

// False sends the focus back to the code. An unknown code also clears the name and salesman shown;
// an empty one is refused without asking the desk and leaves them.
bool TfrmHizliTahsilat::CariKontrol() {
    const auto code = CariKodu_.text().trimmed();
    const auto customer = code.isEmpty() ? std::nullopt : desk_.customer(code.toStdString());
    if (!customer) {
        if (!code.isEmpty()) {
            CariKoduAck_.clear();
            PlasiyerKodu_.clear();
        }
        refocus(CariKodu_);
        return false;
    }
    CariKoduAck_.setText(qt(customer->name));
    if (sheet_.salesmen) PlasiyerKodu_.setText(qt(customer->salesmanCode));
    return true;
}

// Customer and document must both be there before the rows are opened. The desk is asked before
// anything changes, so if it raises, the panel is still enabled and can be left again.
void TfrmHizliTahsilat::pnlUstExit() {
    if (!CariKontrol()) return;
    if (BelgeNo_.text().trimmed().isEmpty()) return refocus(BelgeNo_);
    const auto rows = desk_.openRows(CariKodu_.text().trimmed().toStdString(), BelgeNo_.text().trimmed().toStdString(),
                                     IsTarih_.text().toStdString());
    pnlUst_.setEnabled(false);
    // Has to come before YeniSatiraGec(), which fills the salesman of the new row from
    // remembered_.
    remembered_.salesmanCode = PlasiyerKodu_.text().trimmed().toStdString();
    entries_ = rows.entries;
    showRows();
    rememberedCard_.clear();
    YeniSatiraGec();
    KilitAyarla(rows.voucherLocked);
    if (rows.bankLocked) {
        KilitAyarla(true);
        // Posted, so that the message box opens after the focus change that led here has ended.
        QTimer::singleShot(0, this, [this] { refuse(bankHandledThem); });
    }
}

void TfrmHizliTahsilat::KilitAyarla(bool locked) {
    pnlTahsilat_.setEnabled(!locked);
    pnlMenu_.setEnabled(!locked);
}

// Adds to the title already there, so it may run only once; showEvent() sees to that.
void TfrmHizliTahsilat::BaslikAyarla() {
    setWindowTitle(windowTitle() + " { " + tagText(cashboxMessage) + " " + qt(sheet_.cashBox) + " - " +
                   tagText(dateMessage) + " " + qt(sheet_.dateText) + " } ");
}

void TfrmHizliTahsilat::AlanlariAyarla() {
    // Tracking alone is not enough: with currency 0 and no multi-currency customers the currency
    // fields stay off.
    const bool currencies = sheet_.currencyTracked && (sheet_.currency != 0 || sheet_.multiCurrencyCustomers);
    for (QWidget* control : {static_cast<QWidget*>(&DovizTipi_), static_cast<QWidget*>(&DovizTipiRhb_),
                             static_cast<QWidget*>(&DovizTutari_), static_cast<QWidget*>(&Kur_)})
        grey(*control, currencies);
    // A currency that the invoice gives stays as it is.
    if (currencies && sheet_.currency != 0) {
        DovizTipi_.setEnabled(false);
        DovizTipiRhb_.setEnabled(false);
    }
    grey(CRapKod1_, sheet_.reportCodes);
    grey(CRapKod2_, sheet_.reportCodes);
    ProjeKodu_.setEnabled(sheet_.projects);
    PlasiyerKodu_.setEnabled(sheet_.salesmen);
    ReferansKodu_.setEnabled(sheet_.references);
}

void TfrmHizliTahsilat::setUpGrid() {
    // In the order of the cells in showRows(), which are matched to them by position; the last two
    // are used only with the customer currency columns.
    const int titles[] = {2001, 2012, 182, 183, 259, 2019, 2020, 261, 260, 292, 2421, 2422};
    const int shown = sheet_.customerCurrencyColumns ? 12 : 10;
    xgTahsilat_.setColCount(shown + 1);
    for (int index = 0; index < shown; ++index) {
        auto& column = xgTahsilat_.addColumn();
        const auto title = tagText(titles[index]);
        column.setTitle(title);
        column.setColEnabled(false);
        // Indexes 2 to 4 are the currency, its amount and the amount.
        if (index >= 2 && index <= 4) column.setAlignment(TAlignment::taRightJustify);
        // A title is read whole: the column is at least as wide as it.
        column.setWidth(std::max(column.Width(), xgTahsilat_.fontMetrics().horizontalAdvance(title) + titleMargins));
    }
    xgTahsilat_.setRowCount(2);
}

void TfrmHizliTahsilat::widenToGrid() {
    // Laid out by now: what the grid's columns need beyond its view widens the form, as far as the screen lets it.
    int columns = 0;
    for (int column = xgTahsilat_.FixedCols(); column < xgTahsilat_.ColCount(); ++column)
        columns += xgTahsilat_.ColWidths(column);
    // With columns of 900 in a view of 700, a form 800 wide grows to 1000, or to the screen's
    // available width if that is less.
    const int beyond = columns - xgTahsilat_.viewport()->width();
    const auto* screen = this->screen();
    if (beyond <= 0 || screen == nullptr) return;
    resize(std::min(width() + beyond, screen->availableGeometry().width()), height());
}

void TfrmHizliTahsilat::showRows() {
    xgTahsilat_.setRowCount(std::max<int>(2, static_cast<int>(entries_.size()) + 1));
    // Row 1 stays when there are no entries, so its old texts have to be removed.
    for (int column = 1; column < xgTahsilat_.ColCount(); ++column) xgTahsilat_.setCells(column, 1, {});
    int row = 1;
    for (const auto& entry : entries_) {
        // Twelve cells for at most twelve columns; with ten shown the last two are not read. A
        // column added to setUpGrid() needs its cell here.
        const QString cells[] = {qt(entry.contract),
                                 QString::number(entry.instalments),
                                 QString::number(entry.currency),
                                 amountText(entry.currencyAmount, sheet_.currencyAmountDecimals),
                                 amountText(entry.amount, sheet_.amountDecimals),
                                 qt(entry.reportCode1),
                                 qt(entry.reportCode2),
                                 qt(entry.projectCode),
                                 qt(entry.salesmanCode),
                                 qt(entry.referenceCode),
                                 QString::number(entry.customerCurrency),
                                 amountText(entry.customerAmount, sheet_.currencyAmountDecimals)};
        for (int column = 1; column < xgTahsilat_.ColCount(); ++column)
            xgTahsilat_.setCells(column, row, cells[column - 1]);
        ++row;
    }
}

// A cash row has no card, so the number is emptied as soon as the type reads as cash.
void TfrmHizliTahsilat::TahsilatTipiChange() {
    if (isCash(TahsilatTipi_.text())) {
        KartNo_.clear();
        grey(KartNo_, false);
        TahsilatTipiAck_.clear();
    } else {
        grey(KartNo_, true);
    }
}

void TfrmHizliTahsilat::TahsilatTipiExit() {
    const auto* next = QApplication::focusWidget();
    // Going to the grid or the menu leaves the type unchecked, so a half-typed row does not hold
    // the person in this field.
    if (next == &xgTahsilat_ || (next != nullptr && pnlMenu_.isAncestorOf(next))) return;
    if (isCash(TahsilatTipi_.text())) {
        TahsilatTipi_.setText(cash);
        TaksitSayisi_.setText("0");
        TahsilatTipiAck_.clear();
        // Cash has no instalments: the focus has just arrived at that field and is passed on to
        // the next.
        if (next == &TaksitSayisi_) focusNextChild();
        return;
    }
    const auto name = desk_.contractName(TahsilatTipi_.text().trimmed().toStdString());
    // An unknown contract takes the focus back and leaves the name shown as it was.
    if (!name) {
        refocus(TahsilatTipi_);
        return;
    }
    TahsilatTipiAck_.setText(qt(*name));
}

// Without a currency, its amount and rate are disabled; with one, they are enabled before the desk
// is asked, even if the number turns out unknown.
void TfrmHizliTahsilat::DovizTipiExit() {
    const auto text = DovizTipi_.text().trimmed();
    if (text.isEmpty() || text == "0") {
        DovizTutari_.setEnabled(false);
        Kur_.setEnabled(false);
        return;
    }
    DovizTutari_.setEnabled(true);
    Kur_.setEnabled(true);
    if (!desk_.currencyKnown(static_cast<std::int32_t>(number(DovizTipi_)))) refocus(DovizTipi_);
}

void TfrmHizliTahsilat::KurEnter() {
    const auto currency = static_cast<std::int32_t>(number(DovizTipi_));
    if (currency <= 0) return;
    // A rate already there is kept, except with multi-currency customers, where today's rate is
    // fetched at each entry of the field.
    if (!sheet_.multiCurrencyCustomers && number(Kur_) != 0) return;
    Kur_.setText(amountText(desk_.todaysRate(currency), sheet_.rateDecimals));
}

// Works the amount out again each time its field is entered: rate 32.5 and currency amount 100 put
// 3250 there, over anything typed before. Without a currency the typed amount stays.
void TfrmHizliTahsilat::TutarEnter() {
    if (number(DovizTipi_) <= 0) return;
    Tutar_.setText(amountText(number(Kur_) * number(DovizTutari_), sheet_.amountDecimals));
}

void TfrmHizliTahsilat::KartNoExit() {
    const auto typed = KartNo_.text().trimmed();
    // The card number may stay empty here; only a typed one is checked.
    if (!typed.isEmpty() && !desk_.cardNumberValid(typed.toStdString())) refocus(KartNo_);
}

void TfrmHizliTahsilat::codeExit(TKavEdit& edit, CollectionDesk::Code kind) {
    const auto code = edit.text().trimmed();
    // An empty code passes without asking the desk.
    if (!code.isEmpty() && !desk_.codeKnown(kind, code.toStdString())) refocus(edit);
}

void TfrmHizliTahsilat::numberExit(TKavEdit& edit) {
    // Asks typedNumber directly, because number() turns unreadable text into 0 and could not tell
    // the two apart.
    if (!edit.text().trimmed().isEmpty() && !typedNumber(host(), edit.text())) refocus(edit);
}

// Number fields that are empty or unreadable come out as 0. The customer's currency and amount are
// not typed, so they keep the defaults of CollectionEntry.
CollectionEntry TfrmHizliTahsilat::typedRow() const {
    return {.contract = TahsilatTipi_.text().trimmed().toStdString(),
            .instalments = static_cast<std::int32_t>(number(TaksitSayisi_)),
            .currency = static_cast<std::int32_t>(number(DovizTipi_)),
            .currencyAmount = number(DovizTutari_),
            .rate = number(Kur_),
            .amount = number(Tutar_),
            .cardNumber = KartNo_.text().trimmed().toStdString(),
            .reportCode1 = CRapKod1_.text().trimmed().toStdString(),
            .reportCode2 = CRapKod2_.text().trimmed().toStdString(),
            .projectCode = ProjeKodu_.text().trimmed().toStdString(),
            .salesmanCode = PlasiyerKodu_.text().trimmed().toStdString(),
            .referenceCode = ReferansKodu_.text().trimmed().toStdString()};
}

void TfrmHizliTahsilat::storeRow() {
    // A second call that arrives while the desk is still deciding is dropped, or the same row
    // could be added twice.
    if (std::exchange(storing_, true)) return;
    auto entry = typedRow();
    std::optional<std::string> refused;
    try {
        refused = desk_.refusal(entry);
    } catch (const std::exception& failure) {
        // Cleared on this path as well as below; left set, it would stop every later row from
        // being stored.
        storing_ = false;
        showFailure(failure);
        refocus(TahsilatTipi_);
        return;
    }
    storing_ = false;
    if (refused) {
        // The desk answers with the object name of the control to return to. The row is not added
        // even if no control has that name.
        if (auto* control = controlNamed(*refused)) refocus(*control);
        return;
    }
    if (isCash(qt(entry.contract))) entry.contract = cash.toStdString();
    // A row without a card number leaves the remembered one for the rows after it.
    if (!entry.cardNumber.empty()) rememberedCard_ = qt(entry.cardNumber);
    remembered_.projectCode = entry.projectCode;
    remembered_.salesmanCode = entry.salesmanCode;
    remembered_.referenceCode = entry.referenceCode;
    remembered_.currency = entry.currency;
    // Moved last, since the lines above still read the entry.
    entries_.push_back(std::move(entry));
    changed_ = true;
    showRows();
    YeniSatiraGec();
}

void TfrmHizliTahsilat::deleteRow(int index) {
    // The empty grid still has a row 1, which gives index 0 with no entries; this also stops the
    // -1 of row 0.
    if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return;
    entries_.erase(entries_.begin() + index);
    changed_ = true;
    showRows();
    YeniSatiraGec();
}

// Closes every change of the rows: an empty entry, new totals and the focus posted to the first
// field.
void TfrmHizliTahsilat::YeniSatiraGec() {
    clearEntry();
    ToplamlariGoster();
    refocus(TahsilatTipi_);
}

void TfrmHizliTahsilat::clearEntry() {
    for (auto* edit : {&TahsilatTipi_, &TaksitSayisi_, &DovizTutari_, &Kur_, &Tutar_, &CRapKod1_, &CRapKod2_})
        edit->clear();
    // Currency 0 is shown as an empty field, which DovizTipiExit() reads as no currency.
    DovizTipi_.setText(remembered_.currency != 0 ? QString::number(remembered_.currency) : QString{});
    ProjeKodu_.setText(qt(remembered_.projectCode));
    PlasiyerKodu_.setText(qt(remembered_.salesmanCode));
    ReferansKodu_.setText(qt(remembered_.referenceCode));
    TahsilatTipiAck_.clear();
    KartNo_.setText(rememberedCard_);
    // Comes after the card number is put back, since it decides by the emptied type whether that
    // field keeps it.
    TahsilatTipiChange();
}

// Has to follow every change of entries_: closeEvent() compares the text of total_, not the
// entries.
void TfrmHizliTahsilat::ToplamlariGoster() {
    double cashSum = 0, cardSum = 0;
    for (const auto& entry : entries_) (isCash(qt(entry.contract)) ? cashSum : cardSum) += entry.amount;
    cashTotal_.setText(amountText(cashSum, sheet_.amountDecimals));
    cardTotal_.setText(amountText(cardSum, sheet_.amountDecimals));
    total_.setText(amountText(cashSum + cardSum, sheet_.amountDecimals));
}

QuickCollectionAnswer TfrmHizliTahsilat::answer() const {
    return {.entries = entries_,
            .dateText = IsTarih_.text().toStdString(),
            .customerCode = CariKodu_.text().trimmed().toStdString(),
            .documentNumber = BelgeNo_.text().trimmed().toStdString()};
}

void TfrmHizliTahsilat::closeEvent(QCloseEvent* event) {
    // Accepting is undone and the form stays open. With accepted_ left set, a later close by other
    // means would count as accepted.
    if (accepted_ && pnlUst_.isEnabled()) {
        // The rows have no key until the person has named their customer and document.
        accepted_ = false;
        setModalResult(0);
        event->ignore();
        return;
    }
    if (accepted_) {
        const double scale = std::pow(10.0, sheet_.amountDecimals);
        const double total = typedNumber(host(), total_.text()).value_or(0);
        // Rounded to the amount's decimals, so that the noise of binary fractions is no
        // difference: with 2 decimals, 99.99 against 100 gives -0.01 and is refused, while a
        // remainder of 0.0000001 gives 0.
        const double difference = std::round((total - sheet_.amount) * scale) / scale;
        // An amount of 0 sets no sum to reach, so any total is accepted.
        if (sheet_.amount != 0 && difference != 0) {
            accepted_ = false;
            setModalResult(0);
            event->ignore();
            refuse(tagText(notTheAmountMessage));
            return;
        }
    } else if (changed_) {
        // Closing without accepting is refused once a row has been added or deleted.
        event->ignore();
        refuse(tagText(rowsChangedMessage));
        return;
    }
    TKavForm::closeEvent(event);
}

// The focus events are only watched and go on to the base form; Ctrl+Delete on the grid is used up
// here.
bool TfrmHizliTahsilat::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Guarded because it asks the desk for a rate; the line below only calculates.
        if (watched == &Kur_) guarded(*this, [this] { KurEnter(); })();
        if (watched == &Tutar_) TutarEnter();
        // Reaching this control ends the row. Storing is posted because it moves the focus itself,
        // which has to wait until this change is over.
        if (watched == &golge_text_) QTimer::singleShot(0, this, [this] { storeRow(); });
    }
    if (event->type() == QEvent::KeyPress && watched == &xgTahsilat_) {
        const auto& key = static_cast<QKeyEvent&>(*event);
        // Control has to be the only modifier; with Shift as well the key goes on to the grid.
        if (key.key() == Qt::Key_Delete && key.modifiers() == Qt::ControlModifier) {
            deleteRow(xgTahsilat_.Row() - 1);
            return true;
        }
    }
    return TKavForm::eventFilter(watched, event);
}

double TfrmHizliTahsilat::number(const TKavEdit& edit) const {
    // Empty and unreadable text both count as 0.
    return typedNumber(host(), edit.text()).value_or(0);
}

QString TfrmHizliTahsilat::amountText(double amount, int decimals) const {
    return shownNumber(host(), amount, decimals);
}

// The focus is set from the event loop, after the change under way has ended, which would
// otherwise override it. Whether the control can take it is asked only then. With the control as
// the timer's context, nothing runs once it has been destroyed.
void TfrmHizliTahsilat::refocus(QWidget& control) {
    QTimer::singleShot(0, &control, [&control] {
        if (control.isEnabled() && control.isVisible()) control.setFocus(Qt::OtherFocusReason);
    });
}

void TfrmHizliTahsilat::refuse(const QString& text) {
    QMessageBox::information(this, windowTitle(), text);
}

QWidget* TfrmHizliTahsilat::controlNamed(const std::string& name) {
    // Searches by object name through all children; null when none has it, which the caller has to
    // check.
    return findChild<QWidget*>(qt(name));
}

} // namespace talvoren::ui
