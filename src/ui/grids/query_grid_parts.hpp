#pragma once

#include "ui/forms/basis_form.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/forms/warning.hpp"
#include "ui/grids/query_grid.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

// What the query grid's files share.

namespace talvoren::ui::query_grid {

constexpr int notFoundMessage = -1429;
constexpr int indicatorPadding = 2;
constexpr int gridLine = 1;
constexpr int headerMargins = 4; ///< What the toolkit's header keeps around a section's text.

inline bool partOfKey(const std::string& field) {
    return !field.starts_with('*');
}

} // namespace talvoren::ui::query_grid
