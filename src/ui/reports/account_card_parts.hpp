#pragma once

#include "ui/dialogs/message_dialogs.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/messages/window_messages.hpp"
#include "ui/reports/account_card_form.hpp"
#include "ui/reports/group_code_form.hpp"
#include "ui/windows/guarded.hpp"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

// What the chart-of-accounts card's files share: its messages and small helpers.

namespace talvoren::ui::account_card {

constexpr int nameLength = 50;
constexpr int amountKind = 3; // of the numeric display settings
constexpr int quantityKind = 1;

inline void fill(QComboBox& box, const std::vector<CardChoice>& choices) {
    for (const auto& choice : choices) box.addItem(qt(choice.text), qt(choice.value));
}

/// The item of the letter; none for a letter that the choice lacks.
inline void choose(QComboBox& box, const std::string& value) {
    box.setCurrentIndex(box.findData(qt(value)));
}

inline std::string chosen(const QComboBox& box) {
    return box.currentData().toString().toStdString();
}

inline std::string label(const AccountCardSheet& sheet, const std::string& control) {
    return labelIn(sheet.labels, control).value_or(control);
}

} // namespace talvoren::ui::account_card
