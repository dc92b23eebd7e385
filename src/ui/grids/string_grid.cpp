/*
 * Builds a string grid on a Qt table view, addressing cells by coordinates that include the fixed
 * rows and columns. Texts go through setCells into the cell model, and column definitions are
 * applied to the view by columnChanged whenever they or the column count change. The first polish
 * event runs loaded, which takes captions and decimals from the surrounding form. The search box,
 * the context menu with its exports, and the column security message work on this same state.
 */
#include "ui/grids/string_grid.hpp"

#include "ui/forms/basis_form.hpp"
#include "ui/forms/numeric_display.hpp"
#include "ui/forms/warning.hpp"
#include "ui/grids/string_grid_parts.hpp"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>

namespace talvoren::ui {

using namespace string_grid;

TStrGrid::TStrGrid(QWidget* parent)
    : QTableView{parent},
      cells_{*this},
      searchBox_{new TKavEdit{this}},
      popup_{new QMenu{this}},
      sendTo_{popup_->addMenu(QString{})},
      chartItem_{popup_->addAction(QString{})} {
    oddRowColor_ = palette().color(QPalette::ToolTipBase);
    titleColor_ = palette().color(QPalette::Button);
    // The view does not own its model; cells_ is a member and lives as long as the grid.
    setModel(&cells_);
    cells_.resize(defaultColumns, defaultRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight);
    horizontalHeader()->setDefaultSectionSize(defaultColumnWidth_);
    searchBox_->setObjectName("SearchBox");
    searchBox_->setFrame(false);
    searchBox_->hide();
    // Leaving the box runs the search through a virtual call, so a derived grid can search in its
    // own way. Enter merely hands the focus back to the grid.
    connect(searchBox_, &TKavEdit::OnExit, this, [this] { SearchBoxExit(); });
    connect(searchBox_, &QLineEdit::returnPressed, this, [this] { setFocus(); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { DblClick(); });
    // The box is placed once, when it is shown, and would no longer cover its header after a
    // resize.
    connect(horizontalHeader(), &QHeaderView::sectionResized, searchBox_, &QWidget::hide);
    setItemDelegate(new CellPainter{*this});

    sendTo_->setObjectName("mnInternalGonderItem");
    // Tags run from 1 for Excel to 4 for Writer. The handler captures the tag by value, since the
    // loop goes on counting.
    int tag = 1;
    for (const auto* office : {"Excel", "Word", "Calculator", "Writer"}) {
        auto* item = sendTo_->addAction(office);
        item->setData(tag);
        connect(item, &QAction::triggered, this, [this, tag] {
            // An exception must not pass through Qt's signal handling, so it ends here and is
            // shown by the form if there is one.
            try {
                SendToOffice(tag);
            } catch (const std::exception& failure) {
                if (auto* form = formHolding(*this)) form->showFailure(failure);
            }
        });
        ++tag;
    }
    chartItem_->setData(chartTag);
    connect(chartItem_, &QAction::triggered, this, [this] {
        auto* form = formHolding(*this);
        if (form == nullptr) return;
        try {
            ChartHazirlaGriddan(*form, *this);
        } catch (const std::exception& failure) {
            form->showFailure(failure);
        }
    });
    // Gives the items a first caption; loaded sets them again when the grid is polished.
    MenuBasligiAta();
}

// Uses the host's messages when the form has a session, else the built-in texts.
void TStrGrid::MenuBasligiAta() {
    const auto* form = formHolding(*this);
    const auto text = [form](int message, const char* fallback) {
        return form != nullptr && form->host().session().present
                   ? QString::fromStdString(form->host().messageText(message, -1))
                   : QString::fromUtf8(fallback);
    };
    sendTo_->setTitle(text(sendToMessage, "Gönder"));
    chartItem_->setText(text(chartMessage, "Grafik Hazırla"));
}

QString TStrGrid::IndicatorText() const {
    return layoutDirection() == Qt::RightToLeft ? "<<" : ">>";
}

// Calls do not nest: a single enabling ends any number of disablings and repaints the whole
// viewport.
void TStrGrid::SetDrawingEnabled(bool enabled) {
    viewport()->setUpdatesEnabled(enabled);
    if (enabled) viewport()->update();
}

// Takes the index of a definition, which does not count the fixed columns. A failure goes on as a
// warning with the security text in front of the cause.
void TStrGrid::setColumnSecurity(int definition, bool visible, bool enabled) {
    try {
        auto& column = StrColumns(definition);
        column.setColVisible(visible);
        column.setColEnabled(enabled);
    } catch (const std::exception& failure) {
        throw EKavrinWarning{std::string{"Form bazı güvenlik hatası\r\n"} + failure.what()};
    }
}

void TStrGrid::loaded() {
    // Set first and tested in event, so later polish events do not load again.
    loaded_ = true;
    MenuBasligiAta();
    const int decimalType = GetFormNdsDecimalType(*this);
    // Columns without an NDS type get the decimal type but no decimals, which makes cellText in
    // the query grid pass over that rule.
    for (const auto& column : columns_)
        column->setNds(decimalType, column->NDSType() != TNDSType::ndstNone ? GetFormNdsValues(*this) : std::nullopt);
}

bool TStrGrid::event(QEvent* event) {
    // wParam carries the definition's index and lParam the visible and enabled bits. The message
    // is answered with 1 even when applying it failed, and goes no further.
    if (auto* carried = windowMessageIn(event); carried != nullptr && carried->message().id == Msg::columnSecurity) {
        const auto& message = carried->message();
        try {
            setColumnSecurity(message.wParam, (message.lParam & visibleBit) != 0, (message.lParam & enabledBit) != 0);
        } catch (const std::exception& failure) {
            if (auto* form = formHolding(*this)) form->showFailure(failure);
        }
        carried->answer(1);
        return true;
    }
    if (event->type() == QEvent::Polish && !loaded_) loaded();
    return QTableView::event(event);
}

TStrGrid::~TStrGrid() = default;

// Turns grid coordinates into model ones: column 2 of row 3 becomes model column 1 of row 2 with
// one fixed row and column. A fixed cell has no model index.
QModelIndex TStrGrid::indexOf(int column, int row) const {
    return cells_.index(row - fixedRows_, column - fixedCols_);
}

// The count cannot fall below the fixed columns. The definitions are applied again because columns
// that were just added have neither their title nor their width yet.
void TStrGrid::setColCount(int count) {
    cells_.resize(std::max(count, fixedCols_), RowCount());
    for (const auto& column : columns_) columnChanged(*column);
}

void TStrGrid::setRowCount(int count) {
    cells_.resize(ColCount(), std::max(count, fixedRows_));
}

void TStrGrid::setFixedCols(int count) {
    fixedCols_ = std::clamp(count, 0, ColCount());
    verticalHeader()->setVisible(fixedCols_ > 0);
    // The size stays the same; the call is there for its model reset, as the view now has another
    // number of columns outside the fixed ones.
    cells_.resize(ColCount(), RowCount());
}

void TStrGrid::setFixedRows(int count) {
    fixedRows_ = std::clamp(count, 0, RowCount());
    horizontalHeader()->setVisible(fixedRows_ > 0);
    cells_.resize(ColCount(), RowCount());
}

// Without a current cell this is the first column after the fixed ones, and Row answers likewise,
// so callers get a usable place right after a reset.
int TStrGrid::Col() const {
    return currentIndex().isValid() ? currentIndex().column() + fixedCols_ : fixedCols_;
}

// A column that cannot be entered is ignored and the current cell stays.
void TStrGrid::setCol(int column) {
    if (canSelect(column, Row())) setCurrentIndex(indexOf(column, Row()));
}

int TStrGrid::Row() const {
    return currentIndex().isValid() ? currentIndex().row() + fixedRows_ : fixedRows_;
}

void TStrGrid::setRow(int row) {
    setCurrentIndex(indexOf(Col(), row));
}

QString TStrGrid::Text() const {
    if (!currentIndex().isValid()) return {};
    return Cells(Col(), Row());
}

int TStrGrid::ColWidths(int column) const {
    return columnWidth(column - fixedCols_);
}

void TStrGrid::setColWidths(int column, int width) {
    setColumnWidth(column - fixedCols_, width);
}

TStrColumn& TStrGrid::addColumn() {
    // The index is the count before the new definition is added, so definitions are numbered from
    // 0 in the order they were added.
    auto& column = *columns_.emplace_back(std::make_unique<TStrColumn>(*this, int(columns_.size())));
    columnChanged(column);
    return column;
}

// Null for a fixed column and for a column beyond the last definition; callers must test for it.
TStrColumn* TStrGrid::columnOf(int gridColumn) const {
    const int index = gridColumn - fixedCols_;
    return index >= 0 && index < int(columns_.size()) ? columns_[static_cast<std::size_t>(index)].get() : nullptr;
}

void TStrGrid::columnChanged(const TStrColumn& column) {
    const int gridColumn = column.Index() + fixedCols_;
    // A definition may exist before its grid column does. With one fixed column, definition 4
    // belongs to grid column 5 and waits until setColCount makes at least 6 columns.
    if (gridColumn >= ColCount()) return;
    if (fixedRows_ > 0) cells_.setCell(gridColumn, 0, column.Title());
    const int viewColumn = gridColumn - fixedCols_;
    setColumnHidden(viewColumn, !column.ColVisible());
    // The width of a hidden column is left alone and applied when it is shown again.
    if (column.ColVisible()) setColumnWidth(viewColumn, column.Width());
    cells_.changedLook();
}

// Columns without a definition may be entered; those with one must be enabled.
bool TStrGrid::canSelect(int column, int row) const {
    if (column < fixedCols_ || row < fixedRows_ || column >= ColCount() || row >= RowCount()) return false;
    const auto* definition = columnOf(column);
    return definition == nullptr || (definition->ColEnabled() && definition->Width() != -1);
}

// Joins the texts from column 1 on, so "A7" and "Bolt" give "A7Bolt". Marks are looked up by this
// text and not by row number, and so they follow a row's content when it moves.
QString TStrGrid::RowKey(int row) const {
    if (row == 0) return {};
    QString key;
    for (int column = 1; column < ColCount(); ++column) key += Cells(column, row);
    return key;
}

QColor TStrGrid::cellBackground(int column, int row) const {
    // Rows are counted with the fixed ones. With one fixed row, the first data row is row 1 and
    // takes the column's color, and the second takes oddRowColor_.
    if (row % 2 == 0) return oddRowColor_;
    if (const auto* definition = columnOf(column)) return definition->color();
    return palette().color(QPalette::Base);
}

QColor TStrGrid::cellForeground(int, int row) const {
    // The empty test spares joining a whole row's texts for each painted cell while nothing is
    // marked.
    if (!markedRows_.isEmpty() && markedRows_.contains(RowKey(row))) return selectedRowColor_;
    return palette().color(QPalette::Text);
}

Qt::Alignment TStrGrid::cellAlignment(int column) const {
    const auto* definition = columnOf(column);
    switch (definition != nullptr ? definition->alignment() : TAlignment::taLeftJustify) {
    case TAlignment::taRightJustify: return Qt::AlignRight;
    case TAlignment::taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// Storing comes first, because setCell throws for a place outside the grid and the width is then
// left as it was.
void TStrGrid::setCells(int column, int row, const QString& text) {
    cells_.setCell(column, row, text);
    fitColumn(column, text);
}

// Widens a column that has colMaxWidth set when a text does not fit; a text that fits changes
// nothing.
void TStrGrid::fitColumn(int column, const QString& text) {
    const auto* definition = columnOf(column);
    if (definition == nullptr || !definition->colMaxWidth()) return;
    const int widest = static_cast<int>(width() * widestShare);
    // The style keeps a margin on either side of a cell's text, and elides what does not fit between them.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const int wanted = fontMetrics().horizontalAdvance(text) + 2 * gridStyle() + margins + fitPadding;
    // The grid's own width sets the limit. In a column 120 wide with a limit of 400, a text that
    // needs 150 makes it 150, and one that needs 500 makes it 400.
    if (wanted > ColWidths(column)) setColWidths(column, std::min(wanted, widest));
}

QModelIndex TStrGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    auto target = QTableView::moveCursor(action, modifiers);
    // Moves other than left and right keep the target that Qt chose.
    if (action != MoveLeft && action != MoveRight) return target;
    const int step = action == MoveRight ? 1 : -1;
    // Past a column that cannot be entered, to the next that can; with none left the cell stays.
    for (int column = Col() + step; column >= fixedCols_ && column < ColCount(); column += step)
        if (canSelect(column, Row())) return indexOf(column, Row());
    return currentIndex();
}

void TStrGrid::keyPressEvent(QKeyEvent* event) {
    // The space bar acts as a double click. It goes through the signal, so DblClick and outside
    // listeners both react; with Ctrl or Shift the key keeps Qt's meaning.
    if (event->key() == Qt::Key_Space && !(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
        emit doubleClicked(currentIndex());
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        if (currentIndex().isValid()) QApplication::clipboard()->setText(Text());
        return;
    }
    QTableView::keyPressEvent(event);
}

void TStrGrid::contextMenuEvent(QContextMenuEvent* event) {
    popup_->popup(event->globalPos());
}

void TStrGrid::SendToOffice(int tag) {
    auto* form = formHolding(*this);
    if (form == nullptr) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors stack, so each one set needs one restore. The guard does it on the early
    // return and on both throws too.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const auto library = form->hooks().officeExport(*form);
    if (!library) return;
    if (!library->GridAktar)
        throw EKavrinWarning{library->file.toStdString() + " içinde GridAktar fonksiyonu bulanamadı"};
    try {
        library->GridAktar(*this, tag);
    } catch (const std::exception& failure) {
        // The library's file name is added to its failure, since the message alone would not tell
        // which library raised it.
        throw EKavrinWarning{std::string{failure.what()} + "\r\nDLLName=" + library->file.toStdString()};
    }
}

// Draws a text on one line, or on two when it holds a line break.
void TStrGrid::WriteCellText(QPainter& painter, const QRect& cell, const QString& text, Qt::Alignment alignment) {
    const auto horizontal = (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    const auto area = cell.adjusted(1, 0, -3, 0);
    const auto lineBreak = text.indexOf('\n');
    if (lineBreak < 0) {
        painter.drawText(area, int(horizontal | Qt::TextSingleLine), text);
        return;
    }
    // The upper line gets half the height and the lower one the rest: 21 pixels split into 10 and
    // 11. The text is cut at its first break, so further breaks stay in the lower line.
    const int half = area.height() / 2;
    const auto line = [](QString part) { return part.remove('\r'); };
    painter.drawText(QRect{area.left(), area.top(), area.width(), half}, int(horizontal | Qt::TextSingleLine),
                     line(text.left(lineBreak)));
    painter.drawText(QRect{area.left(), area.top() + half, area.width(), area.height() - half},
                     int(horizontal | Qt::TextSingleLine), line(text.mid(lineBreak + 1)));
}

void ChartHazirlaGriddan(TBasisKavForm& form, TStrGrid& grid) {
    form.hooks().gridChart(form, grid);
}

void TStrGrid::showSearchBox(int column) {
    if (column < fixedCols_ || column >= ColCount()) return;
    // The tag remembers the column for SearchBoxExit, which has no other way to know it.
    searchBox_->setTag(column);
    searchBox_->setText({});
    setCol(column);
    // A column's position is measured from the viewport, but the box is a child of the grid, so
    // the width of the vertical header is added: position 100 with a header of 16 puts the box at
    // 117.
    const int left =
        columnViewportPosition(column - fixedCols_) + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0);
    searchBox_->setGeometry(left + 1, 1, columnWidth(column - fixedCols_), horizontalHeader()->height());
    searchBox_->show();
    searchBox_->setFocus();
}

void TStrGrid::SearchBoxExit() {
    const auto wanted = searchBox_->text();
    // An empty text just closes the box. Otherwise the first row from the top whose text equals it
    // exactly becomes current; without a match the current cell stays.
    if (!wanted.isEmpty())
        for (int row = fixedRows_; row < RowCount(); ++row)
            if (Cells(searchBox_->Tag(), row) == wanted) {
                setCurrentIndex(indexOf(searchBox_->Tag(), row));
                break;
            }
    searchBox_->hide();
    setFocus();
    viewport()->update();
}

} // namespace talvoren::ui
