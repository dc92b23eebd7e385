#pragma once

#include "platform/windows/pre_query_windows.hpp"
#include "ui/forms/components.hpp"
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
    return labelIn(sheet.labels, control).value_or(otherwise);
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

/// A control of a fixed page: the name that scripts know it by and, for a button, a box or a label, its text.
struct Named {
    QWidget* control;
    const char* name;
    const char* caption = nullptr;
};

/// Names the controls of a page and gives them their captions, from a table of a line each.
inline void nameAll(std::initializer_list<Named> controls) {
    for (const auto& [control, name, caption] : controls) {
        control->setObjectName(name);
        if (caption != nullptr) control->setProperty("text", QString::fromUtf8(caption));
    }
}

inline QVBoxLayout* column(QWidget* parent = nullptr) {
    auto* layout = new QVBoxLayout;
    if (parent != nullptr) parent->setLayout(layout);
    return layout;
}

} // namespace talvoren::ui::pre_query
