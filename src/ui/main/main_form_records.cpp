/*
 * Runs the record commands of the main form against one dataset that the whole program shares
 * through a static pointer. Attaching, updating and releasing that dataset set which command
 * buttons and menu items are enabled, then refresh the record information button. A record command
 * runs on the dataset first, then updates the controls from the resulting state, and is then
 * passed on as a RecordCommand, which happens even with no dataset attached.
 */
#include "ui/barcode/data_matrix_reader.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/warning.hpp"
#include "ui/main/main_form.hpp"
#include "ui/main/main_form_commands_parts.hpp"

#include <QToolButton>

namespace talvoren::ui {

// The record commands of the cool bar and the menus, over the toolbar's dataset.

using namespace main_commands;

// Replaces the dataset for all forms, since the pointer is static. A null or closed dataset leaves
// the commands as they were; ToolbarSorguBirak is what disables them.
void ToolbarSorguAta(QWidget& form, std::shared_ptr<ToolbarDataset> dataset) {
    toolbarDataset() = std::move(dataset);
    if (toolbarDataset() != nullptr) fromStateOf(form, *toolbarDataset());
    if (auto* main = qobject_cast<TBasGFrm*>(&form)) main->refreshRecordInformation();
}

void ToolbarDurumGuncelle(QWidget& form) {
    const auto& dataset = toolbarDataset();
    if (dataset == nullptr || dataset->state() == ToolbarDataset::State::closed) return;
    fromStateOf(form, *dataset);
    if (auto* main = qobject_cast<TBasGFrm*>(&form)) main->refreshRecordInformation();
}

void ToolbarSorguBirak(QWidget& form) {
    toolbarDataset() = nullptr;
    setCommands(form, false, false, false);
    if (auto* main = qobject_cast<TBasGFrm*>(&form)) main->refreshRecordInformation();
}

ToolbarDataset* AktifToolbarSorgusu() {
    return toolbarDataset().get();
}

// The index is cast unchecked, so it must be a value of ToolbarDataset::Command; it also follows
// the command table, where 6 is the PostBtn row.
void TBasGFrm::recordCommand(int index, RecordCommand command) {
    if (auto* dataset = AktifToolbarSorgusu()) {
        dataset->run(static_cast<ToolbarDataset::Command>(index));
        ToolbarDurumGuncelle(*this);
    }
    KayitKomutuYolla(command, false);
}

void TBasGFrm::MenuilkClick() {
    recordCommand(0, RecordCommand::first);
}

void TBasGFrm::MenuOncekiClick() {
    recordCommand(1, RecordCommand::prior);
}

void TBasGFrm::MenuSonrakiClick() {
    recordCommand(2, RecordCommand::next);
}

void TBasGFrm::MenuSonClick() {
    recordCommand(3, RecordCommand::last);
}

void TBasGFrm::MenuEkleClick() {
    recordCommand(4, RecordCommand::insert);
}

void TBasGFrm::MenuSilClick() {
    // The voucher of an integrated form that may still change is deleted with its form, not here.
    if (auto* child = activeChild(); child != nullptr && mainHooks_.voucherChangeable(*child)) return;
    recordCommand(5, RecordCommand::remove);
}

void TBasGFrm::MenuKaydetClick() {
    recordCommand(6, RecordCommand::post);
}

void TBasGFrm::MenuVazgecClick() {
    recordCommand(7, RecordCommand::cancel);
}

void TBasGFrm::refreshRecordInformation() {
    auto* button = findChild<QToolButton*>("tbKayInfo");
    const auto* dataset = AktifToolbarSorgusu();
    using enum ToolbarDataset::State;
    // A record being inserted is not offered, although its commands are handled like those of an
    // edited one.
    bool offered = dataset != nullptr && (dataset->state() == browse || dataset->state() == edit);
    if (offered)
        offered =
            std::ranges::any_of(auditFields, [&](const char* name) { return dataset->fieldText(name).has_value(); });
    button->setEnabled(offered);
}

void TBasGFrm::tbKayInfoClick() {
    KayitBilgisiGoster();
}

void TBasGFrm::KayitBilgisiGoster() {
    const auto* dataset = AktifToolbarSorgusu();
    using enum ToolbarDataset::State;
    // Repeats the state test of the button, because this method can be called without a click.
    if (dataset == nullptr || (dataset->state() != browse && dataset->state() != edit)) return;
    QString details;
    // Fields without a value are skipped, so the hook may receive fewer than four NAME=value
    // lines, or an empty text.
    for (const auto* name : auditFields)
        if (const auto text = dataset->fieldText(name))
            details += QString{name} + "=" + QString::fromStdString(*text) + "\r\n";
    mainHooks_.recordDetails(*this, details);
}

} // namespace talvoren::ui
