#pragma once

#include "platform/windows/stock_card_page_windows.hpp"
#include "ui/forms/basis_form.hpp"
#include "ui/forms/components.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/grids/record_table_model.hpp"

#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <string>
#include <vector>

// What the stock card's page files share: how a page names its captions, shows a failure and lays out its grids.

namespace talvoren::ui::stock_pages {

constexpr int stringField = 1; // the class library's ftString and ftSmallint
constexpr int smallintField = 2;

inline std::string label(const std::vector<std::string>& labels, const std::string& control) {
    return labelIn(labels, control).value_or(control);
}

/// A failure of the desk is shown by the card that holds the page.
inline void showFailure(QWidget& page, const std::exception& failure) {
    if (auto* form = qobject_cast<TBasisKavForm*>(page.window())) {
        form->showFailure(failure);
        return;
    }
    QMessageBox::warning(&page, page.window()->windowTitle(), QString::fromUtf8(failure.what()));
}

template <typename Handler>
auto guardedOn(QWidget& page, Handler handler) {
    return [&page, handler = std::move(handler)] {
        try {
            handler();
        } catch (const std::exception& failure) {
            showFailure(page, failure);
        }
    };
}

inline void readOnly(QLineEdit& edit) {
    edit.setReadOnly(true);
    edit.setFocusPolicy(Qt::NoFocus);
    edit.setAlignment(Qt::AlignRight);
}

/// A read-only grid of whole rows under the sheet's titles, each column showing its text of a record.
template <typename Record>
void prepareGrid(QTableView& grid, RecordTableModel<Record>& model, const char* name,
                 const std::vector<std::string>& titles, std::vector<RecordColumn<Record>> cells) {
    // A title without a text of its own heads an empty column.
    cells.resize(titles.size(), {{}, [](const Record&) { return QString{}; }});
    for (std::size_t at = 0; at < titles.size(); ++at) cells[at].title = qt(titles[at]);
    model.setColumns(std::move(cells));
    grid.setModel(&model);
    grid.setObjectName(name);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.verticalHeader()->hide();
}

/// A shadow edit: the last stop of a page's tab order, too small to see.
inline void shadow(QLineEdit& edit, const char* name) {
    edit.setObjectName(name);
    edit.setFixedWidth(1);
    edit.setFrame(false);
}

} // namespace talvoren::ui::stock_pages
