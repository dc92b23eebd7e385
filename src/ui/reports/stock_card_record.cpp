/*
 * Carries one stock record between the card's widgets and the desk. showRecord fills the widgets
 * from record_, collect writes them back into it, and save runs collect and its checks before the
 * desk stores anything. inserting_ tells a new card from a stored one, and lastChecked_ names the
 * code that save compares with the typed one and that remove and cancel work on. A refusal,
 * whether found here or by the desk, ends in refuse, which brings the widget concerned into view.
 */
#include "ui/dialogs/message_dialogs.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/reports/group_entry_form.hpp"
#include "ui/reports/stock_card_columns.hpp"
#include "ui/reports/stock_card_form.hpp"
#include "ui/reports/stock_card_page_parts.hpp"

#include <QApplication>
#include <QTimer>

namespace talvoren::ui {

// The stock card's record: showing it, collecting what was typed and handing it to the desk.

void TStokPageForm::showRecord() {
    // showing_ stays true until the widgets are filled and falls before recordShown goes out, so a
    // slot called directly by that signal already finds it false.
    showing_ = true;
    STOK_KODUDB_->setText(qt(record_.text("STOK_KODU")));
    // The type held in the record decides the text, and a column the record lacks leaves its
    // widget as it was.
    for (const auto& [widget, column] : bindings_) {
        const auto* value = record_.find(column);
        if (value == nullptr) continue;
        QString text;
        if (const auto* string = std::get_if<std::string>(value)) text = qt(*string);
        if (const auto* number = std::get_if<double>(value)) text = shownNumber(host(), *number);
        if (const auto* whole = std::get_if<std::int32_t>(value)) text = QString::number(*whole);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(text);
        // Only "E" checks the box; "H", an empty text or any other letter clears it. collect
        // writes back "E" or "H".
        if (auto* check = qobject_cast<QCheckBox*>(widget)) check->setChecked(text.trimmed() == "E");
        if (auto* choice = qobject_cast<QComboBox*>(widget)) {
            // The kind's list shows "M" for an empty kind; an unknown letter leaves it as it was.
            const auto letter = text.trimmed().left(1);
            const int index = choice->findData(letter.isEmpty() && column == "STSABITEK.TUR" ? QString{"M"} : letter);
            // An empty letter without an entry of its own gives index -1, which clears the choice.
            if (index >= 0 || letter.isEmpty()) choice->setCurrentIndex(index);
        }
    }
    const auto kind = record_.integer(stock_columns::specialTaxKind);
    Otv_->setCurrentIndex(Otv_->findData(QString::number(kind)));
    // The desk tells whether the stored value is shown as a rate and which figure to show. Index 0
    // of rgOtvOranTutar_ stands for the rate, and save reads it the same way.
    const auto [rate, tax] = desk_->shownTax(kind, record_.number(stock_columns::specialTaxValue));
    rgOtvOranTutar_->setCurrentIndex(rate ? 0 : 1);
    OtvTut_->setText(kind == 0 ? "0" : shownNumber(host(), tax));
    Bilgi_Memo_->setPlainText(qt(record_.freeText));
    // Reset after the widgets are filled, so a mark set during the filling does not reach save.
    barcodeTyped_ = {};
    manufacturerTyped_ = false;
    // The two members are set before the fields refresh from them; collect goes the other way,
    // updating the members first and then copying them to record_.
    plant_ = record_.integer("ISLETME_KODU");
    branch_ = record_.integer("SUBE_KODU");
    SubeIsl_->IsletmeKodu()->refreshFromField();
    SubeIsl_->SubeKodu()->refreshFromField();
    SubeIsl_->AciklamalariGoster();
    CDigit_Stok_->setEnabled(inserting_);
    enableSerialBoxes();
    refreshSwitches();
    if (StokMasPageKontrol_.currentWidget() == &page("StokMas2TabSheet")) showNames();
    showPicture();
    showPageWidgets();
    showing_ = false;
    emit recordShown();
}

// Kind "0" locks the tax fields and sets the value to 0. The configurable box opens cbSBOMVarMi
// and closes the four linked-item fields, so the two groups are never enabled together here.
void TStokPageForm::refreshSwitches() {
    const bool taxed = Otv_->currentData().toString() != "0";
    enableField(*OtvTut_, taxed);
    rgOtvOranTutar_->setEnabled(taxed);
    if (!taxed) OtvTut_->setText("0");
    const bool configurable = static_cast<QCheckBox*>(control("cbYapilandir"))->isChecked();
    control("cbSBOMVarMi")->setEnabled(configurable);
    for (const char* name : {"dbBagliStokKod", "rbBagliStokKod", "dbYapKod", "rbYapKod"})
        control(name)->setEnabled(!configurable);
}

void TStokPageForm::collect() {
    SubeIsl_->IsletmeKodu()->updateRecord();
    SubeIsl_->SubeKodu()->updateRecord();
    record_.set("ISLETME_KODU", plant_);
    record_.set("SUBE_KODU", branch_);
    // While the code edit is not visible, the record keeps the code it has.
    if (STOK_KODUDB_->isVisible()) record_.set("STOK_KODU", STOK_KODUDB_->text().trimmed().toStdString());
    for (const auto& [widget, column] : bindings_) {
        auto* value = record_.find(column);
        if (value == nullptr) continue;
        std::string text;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) text = textOf(*edit);
        if (auto* check = qobject_cast<QCheckBox*>(widget)) text = check->isChecked() ? "E" : "H";
        if (auto* choice = qobject_cast<QComboBox*>(widget)) text = choice->currentData().toString().toStdString();
        // A value keeps the type it had in the record, so the typed text is converted to that type
        // and never changes it.
        if (std::holds_alternative<std::string>(*value)) {
            *value = text;
        } else {
            // An empty text counts as 0, and a whole-number column drops the fraction: 2.9 is
            // stored as 2.
            const auto typed = QString::fromStdString(text).trimmed().toStdString();
            const auto number = typed.empty() ? 0.0 : host().readNumber(typed);
            if (std::holds_alternative<double>(*value)) *value = number;
            if (std::holds_alternative<std::int32_t>(*value)) *value = static_cast<std::int32_t>(number);
        }
    }
    // Only the kind is taken here; the tax value needs the desk's conversion, which save asks for.
    record_.set(stock_columns::specialTaxKind, Otv_->currentData().toString().toInt());
    unitColumns().store(units_->fields(), record_);
    priceColumns().store(prices_->fields(), record_);
    record_.freeText = Bilgi_Memo_->toPlainText().toStdString();
}

void TStokPageForm::startNew() {
    endCopy();
    record_ = desk_->newRecord();
    inserting_ = true;
    // Without a checked code, save leads back to the code edit and remove does nothing.
    lastChecked_.clear();
    SubeIsl_->IsletmeKodu()->refreshFromField();
    SubeIsl_->SubeKodu()->refreshFromField();
    showRecord();
    SubeIsl_->YeniKayitHazirla();
    StokMasPageKontrol_.setCurrentWidget(&page("StokMas1TabSheet"));
    focusLater(*STOK_KODUDB_);
}

void TStokPageForm::save() {
    // The code's own check must have run first.
    if (QApplication::focusWidget() == STOK_KODUDB_) return;
    endCopy();
    // The trimmed text must equal the checked code exactly: with "A1" checked and "A2" typed,
    // nothing is saved and the focus returns to the code.
    if (STOK_KODUDB_->text().trimmed().isEmpty() || STOK_KODUDB_->text().trimmed().toStdString() != lastChecked_) {
        StokMasPageKontrol_.setCurrentWidget(&page("StokMas1TabSheet"));
        return focusLater(*STOK_KODUDB_);
    }
    // Must come before the checks, because the tax kind below is read from record_. A refused save
    // therefore leaves the typed values in record_.
    collect();
    switch (SubeIsl_->KodlariDogrula()) {
    case TSubeIsletme::Check::unknownPlant: return refuse({"ISLETME_KODU"});
    case TSubeIsletme::Check::unknownBranch: return refuse({"SUBE_KODU"});
    case TSubeIsletme::Check::ok: break;
    }
    const auto kind = record_.integer(stock_columns::specialTaxKind);
    double typed = 0;
    try {
        typed = host().readNumber(OtvTut_->text().trimmed().toStdString());
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a text that is no number stores 0
    }
    // An empty result means that the desk does not accept the typed tax.
    const auto tax = desk_->storedTax(kind, rgOtvOranTutar_->currentIndex() == 0, typed);
    if (!tax) return refuse({"OtvTut"});
    record_.set(stock_columns::specialTaxValue, *tax);
    StockSaveMarks marks{.barcodeModified = barcodeTyped_,
                         .checkDigit = CDigit_Stok_->isChecked(),
                         .costGroupEnabled = control("MGRUP")->isVisible()};
    if (const auto refusal = desk_->save(record_, inserting_, marks)) return refuse(*refusal);
    const auto saved = record_.text("STOK_KODU");
    const bool wasNew = inserting_;
    CDigit_Stok_->setChecked(false);
    refreshGrid();
    if (wasNew) return startNew();
    // A change moves on to the next card.
    std::string next;
    // Takes the first greater code in the desk's order, so the list has to ascend. With A1, A2 and
    // A3, saving A2 opens A3, and saving A3 finds none and shows A3 again.
    for (const auto& line : desk_->items())
        if (line.code > saved) {
            next = line.code;
            break;
        }
    lastChecked_.clear();
    StokKoduGit(next.empty() ? saved : next);
    focusLater(*STOK_KODUDB_);
}

void TStokPageForm::remove() {
    // Removal goes by the checked code, not by the text now in the edit.
    if (inserting_ || lastChecked_.empty()) return;
    if (const auto refusal = desk_->remove(lastChecked_)) return refuse(*refusal);
    refreshGrid();
    startNew();
}

void TStokPageForm::cancel() {
    endCopy();
    StokMasPageKontrol_.setCurrentWidget(&page("StokMas1TabSheet"));
    // Copied because lastChecked_ is cleared before StokKoduGit gets the code.
    const auto shown = lastChecked_;
    if (inserting_ || shown.empty()) return startNew();
    lastChecked_.clear();
    StokKoduGit(shown);
    focusLater(*STOK_KODUDB_);
}

void TStokPageForm::refuse(const CardRefusal& refusal) {
    if (!refusal.message.empty()) say(refusal.message, true);
    QWidget* target = refusal.control == "ISLETME_KODU" ? SubeIsl_->IsletmeKodu()
                      : refusal.control == "SUBE_KODU"  ? SubeIsl_->SubeKodu()
                                                        : control(refusal.control);
    // A control that is not found falls back to the code edit. The page holding the target is
    // brought forward before the focus is set, so that the user sees where it went.
    if (target == nullptr) target = STOK_KODUDB_;
    for (const auto& [name, sheet] : pages_)
        if (sheet->isAncestorOf(target)) StokMasPageKontrol_.setCurrentWidget(sheet);
    target->setFocus();
}

void TStokPageForm::focusLater(QWidget& target) {
    // The zero timer fires once control is back in the event loop, after the current handler has
    // ended. With the target as context, the call is dropped if the widget is destroyed first, so
    // the captured reference is not used afterwards.
    QTimer::singleShot(0, &target, [&target] { target.setFocus(); });
}

void TStokPageForm::say(const std::string& text, bool warning) {
    showMessageDialog({.text = text,
                       .title = windowTitle().toStdString(),
                       .icon = warning ? DialogIcon::warning : DialogIcon::information});
    activateWindow();
}

} // namespace talvoren::ui
