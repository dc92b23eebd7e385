/*
 * Runs the dialog in which a person enters a currency, a kind of conversion, a date and a rate.
 * Leaving the currency or date box decides, by comparison with the opening values in given_,
 * whether the desk is asked for the rate again. The currency has to be read first, as it supplies
 * the unit the rate is divided by. Confirming copies the boxes into answer_, and closing in any
 * other way empties it.
 */
#include "ui/windows/currency_rate_dialog.hpp"

#include "ui/forms/components.hpp"
#include "ui/windows/guarded.hpp"
#include "ui/windows/typed_values.hpp"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

namespace talvoren::ui {
namespace {

constexpr int currencyModuleIndex = 21; // module 100
constexpr int generalModule = 255;
constexpr int unknownCurrencyMessage = 209;
constexpr int notANumberMessage = 468;
constexpr int mrOk = 1;

} // namespace

TDoviz_oku_b::TDoviz_oku_b(WindowHost& host, const CurrencyRateSheet& sheet, CurrencyRateDesk& desk)
    : TKavForm{host, nullptr, WithModuleIndex{currencyModuleIndex}},
      given_{sheet},
      desk_{desk},
      answer_{sheet.currency, sheet.rate} {
    setObjectName("Doviz_oku_b");
    setWindowTitle("Döviz Kuru");
    setWindowFlag(Qt::Dialog);
    setTag(425);
    const std::pair<QObject*, const char*> names[] = {{&Doviz_tipi_L_, "Doviz_tipi_L"},
                                                      {&Tarih_L_, "Tarih_L"},
                                                      {&kur_L_, "kur_L"},
                                                      {&doviz_tipi_, "doviz_tipi"},
                                                      {&doviz_tipi_rehber_, "doviz_tipi_rehber"},
                                                      {&scr_doviz_tipi_, "scr_doviz_tipi"},
                                                      {&cevrim_tipi_, "cevrim_tipi"},
                                                      {&Tarih_, "Tarih"},
                                                      {&kur_, "kur"},
                                                      {&tamam_, "tamam"},
                                                      {&iptal_, "iptal"}};
    for (const auto& [component, name] : names) component->setObjectName(name);
    ui::setTag(Doviz_tipi_L_, 365);
    ui::setTag(Tarih_L_, 376);
    ui::setTag(kur_L_, 377);
    ui::setTag(cevrim_tipi_, 366);
    ui::setTag(tamam_, 352);
    ui::setTag(iptal_, 354);

    doviz_tipi_.setTypeOfField(TTypeOfField::taInteger);
    doviz_tipi_rehber_.setText("...");
    doviz_tipi_rehber_.setFocusPolicy(Qt::NoFocus);
    scr_doviz_tipi_.setEnabled(false);
    scr_doviz_tipi_.setFocusPolicy(Qt::NoFocus);
    auto* conversions = new QHBoxLayout{&cevrim_tipi_};
    // The ids 0 to 3 are what conversion() returns and the desk receives, so the order of these
    // texts matters.
    int id = 0;
    for (const auto* text : {"Alış ", "Satış", "Ef. Alış", "Ef. Satış"}) {
        auto* item = new QRadioButton{QString::fromUtf8(text), &cevrim_tipi_};
        item->setObjectName(QString{"cevrim_tipi_%1"}.arg(id));
        cevrim_tipi_group_.addButton(item, id++);
        conversions->addWidget(item);
    }
    Tarih_.setEditMask("!90/90/0000;1;_");
    kur_.setTypeOfField(TTypeOfField::taDouble);
    kur_.setAlignment(TAlignment::taRightJustify);
    kur_.setMaxLength(16);
    kur_.setNDSType(TNDSType::ndstKur);
    tamam_.setDefault(true);

    auto* grid = new QGridLayout{this};
    grid->addWidget(&Doviz_tipi_L_, 0, 0);
    grid->addWidget(&doviz_tipi_, 0, 1);
    grid->addWidget(&doviz_tipi_rehber_, 0, 2);
    grid->addWidget(&scr_doviz_tipi_, 0, 3, 1, 2);
    grid->addWidget(&cevrim_tipi_, 1, 0, 1, 5);
    grid->addWidget(&Tarih_L_, 2, 0);
    grid->addWidget(&Tarih_, 2, 1, 1, 2);
    grid->addWidget(&kur_L_, 3, 0);
    grid->addWidget(&kur_, 3, 1, 1, 2);
    grid->addWidget(&tamam_, 4, 3);
    grid->addWidget(&iptal_, 4, 4);
    setTabOrder(&doviz_tipi_, &cevrim_tipi_);
    setTabOrder(&cevrim_tipi_, &Tarih_);
    setTabOrder(&Tarih_, &kur_);
    setTabOrder(&kur_, &tamam_);
    setTabOrder(&tamam_, &iptal_);

    // The switch locks the currency and its lookup button; the date, the conversion and the rate
    // stay open to change.
    const bool editable = sheet.currencyEditable;
    doviz_tipi_.setEnabled(editable);
    doviz_tipi_rehber_.setEnabled(editable);
    connect(&doviz_tipi_, &TKavEdit::OnExit, this, guarded(*this, [this] { doviz_tipiExit(); }));
    connect(&Tarih_, &TKavEdit::OnExit, this, guarded(*this, [this] { TarihExit(); }));
    connect(&kur_, &TKavEdit::OnExit, this, [this] { kurExit(); });
    connect(&tamam_, &QPushButton::clicked, this, [this] { tamamClick(); });
    connect(&iptal_, &QPushButton::clicked, this, [this] { iptalClick(); });
    // The lookup is handed the form and not a box, so the currency box gets the focus before the
    // call.
    connect(&doviz_tipi_rehber_, &QToolButton::clicked, this, [this] {
        doviz_tipi_.setFocus();
        hooks().generalLookup(*this);
    });
    // The base form watches every event of the application, those of these controls among them (eventFilter).
}

// Replaces the captions given in the constructor with texts numbered from the group's own tag:
// with 366 the four buttons take 368, 370, 372 and 374.
void TDoviz_oku_b::FormCreate() {
    for (int index = 0; index < 4; ++index)
        cevrim_tipi_group_.button(index)->setText(tagText(tagOf(cevrim_tipi_) + 2 * (index + 1)));
}

void TDoviz_oku_b::showEvent(QShowEvent* event) {
    TKavForm::showEvent(event);
    // The boxes are filled at the first show; a later one keeps what was typed.
    if (std::exchange(shown_, true)) return;
    if (given_.currency != 0) {
        doviz_tipi_.setText(QString::number(given_.currency));
        // No conversion is chosen yet, so this reads the name and the unit only; a failed read is shown on the form,
        // as nothing may leave the toolkit's event.
        guarded(*this, [this] { doviz_tipiExit(); })();
    } else {
        // Written without running doviz_tipiExit, which would take a 0 in the visible dialog as a
        // confirmation.
        doviz_tipi_.setText("0");
    }
    // Follows the currency read above, so the given rate is what the box ends up showing.
    kur_.setText(given_.rate != 0 ? decimalText(host(), given_.rate) : "0");
    // The clamp keeps the id among the four buttons, as button() returns null for an unknown one:
    // 7 selects the last.
    cevrim_tipi_group_.button(std::clamp(given_.conversion, 0, 3))->setChecked(true);
    Tarih_.setText(QString::fromStdString(given_.dateText));
}

bool TDoviz_oku_b::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == &doviz_tipi_ && doviz_tipi_.text().trimmed().isEmpty())
        doviz_tipi_.setText("0");
    // Leaving the group for another control asks for the rate again.
    if (event->type() == QEvent::FocusOut && watched->parent() == &cevrim_tipi_) {
        // Qt has already moved the focus when FocusOut arrives, so this is the control being
        // entered, or null when the application loses the focus. Moving between the group's own
        // buttons changes nothing. A rate of 0 makes KurAramaGerekli true from then on; the lookup
        // itself waits until the currency or date box is next left.
        const auto* next = QApplication::focusWidget();
        if (next == nullptr || next->parent() != &cevrim_tipi_) given_.rate = 0;
    }
    return TKavForm::eventFilter(watched, event);
}

// True when no usable rate was given, or when the currency or the day differs from the opening
// values. With currency 1 and a rate given, passing through unchanged boxes keeps a rate typed by
// hand; typing 2 asks the desk. The opening values are not updated by a lookup, so a currency that
// still differs is looked up at each exit.
bool TDoviz_oku_b::KurAramaGerekli() const {
    if (given_.rate <= 0) return true;
    const auto typed = typedNumber(host(), doviz_tipi_.text()).value_or(0);
    const auto day = typedDay(host(), Tarih_.text());
    return typed != given_.currency || day != typedDay(host(), QString::fromStdString(given_.dateText));
}

void TDoviz_oku_b::restoreDateWhenUnreadable() {
    if (!typedDay(host(), Tarih_.text())) Tarih_.setText(QString::fromStdString(given_.dateText));
}

// Does nothing without a currency number or a chosen conversion. The desk's rate is for unit_
// pieces of the currency and the box shows it for one: 25 for a unit of 100 becomes 0.25. A unit
// of 0 is taken as 1 to keep the division valid.
void TDoviz_oku_b::lookUpRate() {
    const auto number = typedNumber(host(), doviz_tipi_.text());
    if (!number || *number == 0 || conversion() < 0) return;
    if (unit_ == 0) unit_ = 1;
    const double rate = desk_.rate(static_cast<std::int32_t>(*number), conversion(), Tarih_.text().toStdString());
    kur_.setText(decimalText(host(), rate / unit_));
}

void TDoviz_oku_b::doviz_tipiExit() {
    const auto text = doviz_tipi_.text().trimmed();
    // Leaving the box empty or at 0 confirms the visible dialog, with currency 0 and the rate as
    // it stands.
    if (text.isEmpty() || text == "0") {
        doviz_tipi_.setText("0");
        if (shown_ && isVisible()) tamamClick();
        return;
    }
    const auto found = desk_.currency(static_cast<std::int32_t>(typedNumber(host(), text).value_or(0)));
    if (!found) {
        warn(QString::fromStdString(host().messageText(unknownCurrencyMessage, generalModule)));
        refocus(doviz_tipi_);
        return;
    }
    scr_doviz_tipi_.setText(QString::fromStdString(found->name));
    // Set before the lookup below, which divides by it.
    unit_ = found->unit;
    if (KurAramaGerekli()) {
        restoreDateWhenUnreadable();
        lookUpRate();
    }
}

void TDoviz_oku_b::TarihExit() {
    // The date is put right before the comparison, so an unreadable entry falls back to the
    // opening date and does not count as a change.
    restoreDateWhenUnreadable();
    if (KurAramaGerekli()) lookUpRate();
}

void TDoviz_oku_b::kurExit() {
    if (typedNumber(host(), kur_.text())) return;
    warn(QString::fromStdString(host().messageText(notANumberMessage, -1)));
    refocus(kur_);
}

void TDoviz_oku_b::tamamClick() {
    answer_.currency = static_cast<std::int32_t>(typedNumber(host(), doviz_tipi_.text()).value_or(0));
    answer_.rate = typedNumber(host(), kur_.text()).value_or(0);
    // Must be set before close(), whose closeEvent otherwise clears the answer just filled in.
    accepted_ = true;
    setModalResult(mrOk);
    close();
}

void TDoviz_oku_b::iptalClick() {
    close();
}

void TDoviz_oku_b::closeEvent(QCloseEvent* event) {
    // However else it is closed, the dialog is cancelled.
    if (!accepted_) answer_ = {};
    TKavForm::closeEvent(event);
}

void TDoviz_oku_b::warn(const QString& text) {
    QMessageBox::warning(this, windowTitle(), text);
}

// Waits for the event loop, because the callers run while the focus is still moving and setting it
// at once could be undone. The control is the timer's context, so the call is dropped if it is
// destroyed first; it may also have been hidden or disabled meanwhile.
void TDoviz_oku_b::refocus(QWidget& control) {
    QTimer::singleShot(0, &control, [&control] {
        if (control.isEnabled() && control.isVisible()) control.setFocus(Qt::OtherFocusReason);
    });
}

} // namespace talvoren::ui
