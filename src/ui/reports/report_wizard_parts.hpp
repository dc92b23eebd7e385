/*
 * Converts text between the standard library and Qt, refills a list without telling its listeners,
 * and creates controls that carry an object name from the start. The control helpers hand their
 * widget to the given parent, which then owns it, so callers keep the returned pointer without
 * deleting it.
 */
#pragma once

#include "ui/forms/components.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/reports/report_wizard_form.hpp"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <string>
#include <vector>

// What the report wizard's files share: its limits, the messages it shows and the helpers that make its controls.

namespace talvoren::ui::wizard {

constexpr int mostEntries = 50;

enum Message {
    andJoinText = 1216,
    orJoinText = 1217,
    heldText = 1218,
    notHeldText = 1219,
    sortCaptionText = 1225,
    firstOperatorText = 1230,
    isNullOperatorText = 1364,
    notEqualOperatorText = 4214,
    ascendingText = 1241,
    descendingText = 1242,
    screenText = 1244,
    printerText = 1245,
    portraitText = 1252,
    landscapeText = 1253,
    inPlaceOfTotalText = 49,
    onNewRowText = 77,
};

constexpr int isNull = 7;
constexpr int between = 5;
constexpr const char* definitionFilter = "Kavrin Rapor Dosyası (*.qlp)";

inline std::string str(const QString& value) {
    return value.toStdString();
}

inline QStringList texts(const std::vector<std::string>& values) {
    QStringList list;
    for (const auto& value : values) list << qt(value);
    return list;
}

/// A list's items again, keeping its current row where it still stands.
inline void refill(QListWidget& list, const std::vector<std::string>& items) {
    // The row is read first because clear resets it to -1.
    const int row = list.currentRow();
    // The list's own signals are held back until the function returns, so its handlers don't run
    // for the half-filled states; a caller that depends on the current row has to act on it
    // itself.
    const QSignalBlocker quiet{list};
    list.clear();
    list.addItems(texts(items));
    // With row 4 and three new items the clamp gives 2; with no current row, -1 becomes 0. An
    // empty list is passed over because the upper bound would be -1. NoUpdate moves the current
    // row without selecting it.
    if (list.count() > 0) list.setCurrentRow(std::clamp(row, 0, list.count() - 1), QItemSelectionModel::NoUpdate);
}

template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    return named(new QPushButton{caption, parent}, name);
}

inline QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption) {
    return named(new QCheckBox{caption, parent}, name);
}

inline TRadioGroup* radioGroup(QWidget* parent, const char* name, const QStringList& items) {
    auto* group = new TRadioGroup{name, {}, items, 1, parent};
    group->setItemIndex(0);
    return group;
}

inline QLineEdit* edit(QWidget* parent, const char* name) {
    return named(new QLineEdit{parent}, name);
}

} // namespace talvoren::ui::wizard
