/*
 * Shows the window library's message boxes and text questions as modal toolkit dialogs.
 * showMessageDialog turns the requested button set into pairs of toolkit button and DialogAnswer,
 * and uses the same list to fill the box, pick the default and translate the click back.
 * MessageDialogs hands its overrides straight to the free functions, which return once the dialog
 * is closed.
 */
#include "ui/dialogs/message_dialogs.hpp"

#include "ui/forms/shown_text.hpp"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

namespace talvoren::ui {
namespace {

using Button = std::pair<QMessageBox::StandardButton, DialogAnswer>;

std::vector<Button> buttonsOf(DialogButtons buttons) {
    using enum QMessageBox::StandardButton;
    switch (buttons) {
    case DialogButtons::ok: return {{Ok, DialogAnswer::ok}};
    case DialogButtons::okCancel: return {{Ok, DialogAnswer::ok}, {Cancel, DialogAnswer::cancel}};
    case DialogButtons::abortRetryIgnore:
        return {{Abort, DialogAnswer::abort}, {Retry, DialogAnswer::retry}, {Ignore, DialogAnswer::ignore}};
    case DialogButtons::yesNoCancel:
        return {{Yes, DialogAnswer::yes}, {No, DialogAnswer::no}, {Cancel, DialogAnswer::cancel}};
    case DialogButtons::yesNo: return {{Yes, DialogAnswer::yes}, {No, DialogAnswer::no}};
    case DialogButtons::retryCancel: return {{Retry, DialogAnswer::retry}, {Cancel, DialogAnswer::cancel}};
    }
    // A value outside the enumerators gets OK alone, so the list is never empty and its last
    // index, the upper bound of the clamp below, is at least 0.
    return {{Ok, DialogAnswer::ok}};
}

QMessageBox::Icon iconOf(DialogIcon icon) {
    switch (icon) {
    case DialogIcon::none: return QMessageBox::NoIcon;
    case DialogIcon::critical: return QMessageBox::Critical;
    case DialogIcon::question: return QMessageBox::Question;
    case DialogIcon::warning: return QMessageBox::Warning;
    case DialogIcon::information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

DialogAnswer showMessageDialog(const MessageDialog& dialog) {
    QMessageBox box{iconOf(dialog.icon), qt(dialog.title), qt(dialog.text)};
    const auto buttons = buttonsOf(dialog.buttons);
    for (const auto& [button, answer] : buttons) box.addButton(button);
    // defaultButton counts from 0 in the order of the list and is forced into it: for yesNoCancel
    // 7 becomes 2, Cancel, and -1 becomes 0, Yes.
    const auto preferred = static_cast<std::size_t>(std::clamp<int>(dialog.defaultButton, 0, int(buttons.size()) - 1));
    box.setDefaultButton(buttons[preferred].first);
    box.exec();
    // Closing the window answers as the button that Escape presses.
    const auto clicked = box.standardButton(box.clickedButton());
    // A box closed with no listed button behind it finds no match and counts as cancel.
    const auto match = std::ranges::find(buttons, clicked, &Button::first);
    return match != buttons.end() ? match->second : DialogAnswer::cancel;
}

std::optional<std::string> askInputDialog(const InputDialog& dialog) {
    QInputDialog input;
    input.setWindowTitle(qt(dialog.title));
    input.setLabelText(qt(dialog.prompt));
    input.setTextValue(qt(dialog.initial));
    // An empty text confirmed with OK comes back as an empty string, which callers can tell from
    // nullopt.
    if (input.exec() != QDialog::Accepted) return std::nullopt;
    return input.textValue().toStdString();
}

DialogAnswer MessageDialogs::show(const MessageDialog& dialog) {
    return showMessageDialog(dialog);
}

std::optional<std::string> MessageDialogs::ask(const InputDialog& dialog) {
    return askInputDialog(dialog);
}

} // namespace talvoren::ui
