#pragma once

#include "platform/windows/pre_query_windows.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/windows/serial_test_form.hpp"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <string>

// What the pre-query form's files share: its constants and the small helpers that lay out its pages.

namespace talvoren::ui::pre_query {

constexpr std::uint32_t readDraftMessage = 1084;
constexpr std::int32_t readDraftParam = 1085;
constexpr int scaleRows = 8;
constexpr int kindWithoutValue = 7;

inline std::string label(const PreQuerySheet& sheet, const std::string& control, const char* otherwise) {
    for (const auto& entry : sheet.labels)
        if (entry.starts_with(control + "=")) return entry.substr(control.size() + 1);
    return otherwise;
}

template <std::size_t count>
QStringList listOf(const std::array<std::string, count>& items) {
    QStringList list;
    for (const auto& item : items) list.append(qt(item));
    return list;
}

/// Item `index` of a radio group, which names its items after itself.
inline QWidget& itemOf(TRadioGroup& group, int index) {
    return *group.findChild<QWidget*>(QString{"%1_%2"}.arg(group.objectName()).arg(std::max(index, 0)));
}

/// A caption to the left of its control, with the label named after it.
inline QLabel* labelled(QGridLayout& grid, int row, QWidget& control, const QString& caption) {
    auto* name = new QLabel{caption, control.parentWidget()};
    name->setObjectName(control.objectName() + "_L");
    name->setBuddy(&control);
    grid.addWidget(name, row, 0);
    grid.addWidget(&control, row, 1);
    return name;
}

inline QVBoxLayout* column(QWidget* parent = nullptr) {
    auto* layout = new QVBoxLayout;
    if (parent != nullptr) parent->setLayout(layout);
    return layout;
}

inline bool isKey(QEvent* event, int key) {
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key &&
           static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier;
}

} // namespace talvoren::ui::pre_query
