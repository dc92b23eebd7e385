/*
 * Shows a sheet book in a scrolling table, with up to three panes laid over it for the frozen
 * rows, the frozen columns and their corner. Table and panes share one model and one selection.
 * What the person does goes to the book, mostly through edit(), and refresh() then rebuilds sizes,
 * tabs, selection and scroll position from the book. While refresh() sets these, applying_ keeps
 * the resulting signals from being written back as if the person had caused them. Book positions
 * count from 1, Qt's from 0.
 */
#include "ui/sheets/sheet_view.hpp"

#include "ui/forms/basis_form.hpp"
#include "ui/sheets/sheet_view_parts.hpp"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace talvoren::ui {

using namespace sheet_view;

// The table and the panes over it.

/// The scrolling part: it keeps the cell it moves to out from under the frozen panes, and hands the view its keys.
class TSheetView::Table final : public QTableView {
public:
    explicit Table(TSheetView& view) : QTableView{&view}, view_{view} {}

    // Lets Qt scroll first and then corrects each direction by itself. The old bar positions are
    // saved because Qt knows nothing of the panes and may scroll for a cell that a pane already
    // shows.
    void scrollTo(const QModelIndex& index, ScrollHint hint) override {
        const int across = horizontalScrollBar()->value();
        const int down = verticalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        // The frozen counts below come from the book, so without one Qt's own scrolling stands.
        if (!index.isValid() || view_.book_ == nullptr) return;
        const int rows = view_.book_->frozenRows();
        const int cols = view_.book_->frozenCols();
        // A frozen cell is always in view; a scrolled one must not lie beneath the frozen band.
        if (index.row() < rows)
            verticalScrollBar()->setValue(down);
        else if (rows > 0 && rowViewportPosition(index.row()) < frozenHeight())
            verticalScrollBar()->setValue(verticalHeader()->visualIndex(index.row()) - rows);
        if (index.column() < cols)
            horizontalScrollBar()->setValue(across);
        else if (cols > 0 && columnViewportPosition(index.column()) < frozenWidth())
            horizontalScrollBar()->setValue(horizontalHeader()->visualIndex(index.column()) - cols);
    }

    bool editing() const { return state() == EditingState; }

    // Frozen rows are the first rows of the sheet, and a hidden one adds 0. The book is used
    // unchecked, so callers make sure there is one.
    int frozenHeight() const {
        int height = 0;
        for (int row = 0; row < view_.book_->frozenRows(); ++row) height += rowHeight(row);
        return height;
    }

    int frozenWidth() const {
        int width = 0;
        for (int col = 0; col < view_.book_->frozenCols(); ++col) width += columnWidth(col);
        return width;
    }

protected:
    // The view sees each key first; what it handles must not also reach Qt, which might move the
    // cell or open an editor.
    void keyPressEvent(QKeyEvent* event) override {
        if (view_.key(*event)) return;
        QTableView::keyPressEvent(event);
        // The first cell is frozen, but the person going home wants the top of the sheet too.
        if (event->key() == Qt::Key_Home && (event->modifiers() & Qt::ControlModifier) != 0) {
            // Qt moves to the first cell through scrollTo(), which puts the bars back when that
            // cell is frozen. Setting them here brings the scrolled part to its start as well.
            verticalScrollBar()->setValue(0);
            horizontalScrollBar()->setValue(0);
        }
    }

    // A key typed into a cell that cannot be edited is no search.
    void keyboardSearch(const QString&) override {}

    void wheelEvent(QWheelEvent* event) override {
        // An angle of 120, one notch of a common wheel, moves 12 rows up. SetTopRow() keeps the
        // result within the sheet.
        view_.SetTopRow(view_.TopRow() - event->angleDelta().y() / 10);
        event->accept();
    }

    void updateGeometries() override {
        QTableView::updateGeometries();
        // Qt calls this when the table's layout changes, and the panes must follow the new
        // viewport and header sizes.
        view_.placePanes();
    }

private:
    TSheetView& view_;
};

/// A frozen part of the sheet, laid over the table: it shares the table's model and selection, and scrolls with it
/// along the side that is not frozen.
class TSheetView::Pane final : public QTableView {
public:
    // The pane is a sibling of the table, not its child, so that it can cover the table's headers
    // as well as its cells. It takes no focus and opens no editor: keys stay with the table. It is
    // hidden until placePanes() finds something frozen.
    Pane(Table& table, bool headerAbove, bool headerBeside) : QTableView{table.parentWidget()}, table_{table} {
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setEditTriggers(NoEditTriggers);
        setSelectionMode(ContiguousSelection);
        setTextElideMode(Qt::ElideNone);
        setWordWrap(false);
        setItemDelegate(new CellDelegate{this});
        horizontalHeader()->setVisible(headerAbove);
        verticalHeader()->setVisible(headerBeside);
        horizontalHeader()->setHighlightSections(true);
        hide();
    }

    // The table scrolls it: a current cell beyond its frozen part must not move it on its own.
    void scrollTo(const QModelIndex&, ScrollHint) override {}

protected:
    // Sent to the table's viewport so that the wheel scrolls the sheet the same way over a frozen
    // part; the pane itself does not move.
    void wheelEvent(QWheelEvent* event) override { QApplication::sendEvent(table_.viewport(), event); }

private:
    Table& table_;
};

// The view.

TSheetView::TSheetView(QWidget* parent) : QWidget{parent}, table_{new Table{*this}}, tabs_{new QTabBar{this}} {
    setObjectName("RaporBook");
    auto* layout = new QVBoxLayout{this};
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(table_);
    layout->addWidget(tabs_);
    tabs_->setShape(QTabBar::RoundedSouth);
    // A single sheet needs no tabs; refresh() shows them once the book has more than one.
    tabs_->hide();
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    table_->setTextElideMode(Qt::ElideNone);
    table_->setWordWrap(false);
    table_->setItemDelegate(new CellDelegate{table_});
    table_->setCornerButtonEnabled(false);
    // The order is top, left, corner, and placePanes() unpacks it that way. The top pane shows row
    // numbers, the left one column names, the corner both.
    panes_ = {new Pane{*table_, false, true}, new Pane{*table_, true, false}, new Pane{*table_, true, true}};
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        // refresh() adds, removes and selects tabs itself, which also emits this signal; an index
        // of -1 means that no tab is left.
        if (book_ == nullptr || applying_ || index < 0) return;
        edit([&] { book_->setCurrentSheet(index + 1); });
    });
    for (QTableView* shown : {static_cast<QTableView*>(table_), static_cast<QTableView*>(panes_[0]),
                              static_cast<QTableView*>(panes_[1]), static_cast<QTableView*>(panes_[2])}) {
        // The headers of the panes cover those of the table, so a drag may happen in any of the
        // four; each reports to the same slots.
        connect(shown->horizontalHeader(), &QHeaderView::sectionResized, this, &TSheetView::columnResized);
        connect(shown->verticalHeader(), &QHeaderView::sectionResized, this, &TSheetView::rowResized);
    }
    connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TSheetView::scrolled);
    connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, &TSheetView::scrolled);
}

// The panes hold a reference to the table, so they go before it.
TSheetView::~TSheetView() {
    // Before the toolkit frees its children: they call back into the view while they go.
    for (auto* pane : panes_) delete pane;
    delete table_;
}

QTableView& TSheetView::table() const {
    return *table_;
}

void TSheetView::setBook(std::unique_ptr<SheetBook> book) {
    // The views let go of the old model before its book is replaced, because that model refers to
    // the book.
    for (QTableView* shown : {static_cast<QTableView*>(table_), static_cast<QTableView*>(panes_[0]),
                              static_cast<QTableView*>(panes_[1]), static_cast<QTableView*>(panes_[2])})
        shown->setModel(nullptr);
    // The model keeps a reference to the book object itself, which stays where it is when the
    // pointer is moved in the next line.
    auto model = book == nullptr ? nullptr : std::make_unique<SheetModel>(*book, this);
    book_ = std::move(book);
    if (model == nullptr) {
        model_.reset();
        return;
    }
    table_->setModel(model.get());
    for (auto* pane : panes_) {
        pane->setModel(model.get());
        // setModel() gives a pane a selection model of its own, so the shared one must be set
        // after it, or the selection would not carry over to the frozen cells.
        pane->setSelectionModel(table_->selectionModel());
    }
    // The old model is freed here, when no view uses it any more.
    model_ = std::move(model);
    // The selection model is new with each book, so these connections belong here and not in the
    // constructor.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TSheetView::bookSelection);
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, &TSheetView::bookSelection);
    refresh();
}

int TSheetView::pixels(int twips) const {
    // At a scale of 100 this is twips divided by twipsPerPixel; at 50 it is half as many pixels.
    // Rounding to whole pixels means that twips() need not return the exact number that went in.
    return static_cast<int>(std::lround(twips * scale_ / (twipsPerPixel * 100)));
}

int TSheetView::twips(int pixels) const {
    return static_cast<int>(std::lround(pixels * twipsPerPixel * 100 / scale_));
}

void TSheetView::refreshSoon() {
    // Several requests before the event loop runs become one refresh: the first sets the flag and
    // queues the call, later ones find it set. The flag is cleared before refreshing, so a request
    // made meanwhile queues a new one.
    if (std::exchange(refreshWanted_, true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshWanted_ = false;
            refresh();
        },
        Qt::QueuedConnection);
}

void TSheetView::refresh() {
    if (book_ == nullptr) return;
    // From here on, resizing, selecting, tab changes and scrolling come from the book and must not
    // be stored in it; without the guard, a resize would also lead back into refresh() through
    // edit().
    applying_ = true;
    scale_ = book_->viewScale();
    model_->setScale(scale_);
    const auto font = book_->defaultFont();
    QFont shown{qt(font.name)};
    shown.setPointSizeF(font.points * scale_ / 100);
    table_->setFont(shown);
    // The reset drops the selection and makes the views read the row and column counts again, so
    // sizes and selection are applied after it. The scale is set before it, as the model's fonts
    // depend on it.
    model_->reload();
    const auto allowed = book_->permissions();
    for (QTableView* view : {static_cast<QTableView*>(table_), static_cast<QTableView*>(panes_[0]),
                             static_cast<QTableView*>(panes_[1]), static_cast<QTableView*>(panes_[2])}) {
        view->setFont(shown);
        const auto mode = allowed.editHeaders ? QHeaderView::Interactive : QHeaderView::Fixed;
        view->horizontalHeader()->setSectionResizeMode(mode);
        view->verticalHeader()->setSectionResizeMode(mode);
    }
    applySizes();
    tabs_->setVisible(book_->sheetCount() > 1);
    while (tabs_->count() > book_->sheetCount()) tabs_->removeTab(tabs_->count() - 1);
    // Tabs are reused by position: going from five sheets to three drops the last two and renames
    // the rest.
    for (int sheet = 1; sheet <= book_->sheetCount(); ++sheet) {
        if (sheet > tabs_->count()) tabs_->addTab({});
        tabs_->setTabText(sheet - 1, qt(book_->sheetName(sheet)));
    }
    tabs_->setCurrentIndex(book_->currentSheet() - 1);
    viewSelection();
    // The book's top left corner, not wherever making the active cell current scrolled a view still small; set while
    // the scrolling does not write back into the book.
    const int across = table_->horizontalHeader()->visualIndex(book_->leftCol() - 1) - book_->frozenCols();
    table_->horizontalScrollBar()->setValue(std::max(across, 0));
    // Scrolling so far has not reached the book, so topRow() still holds the row to restore.
    // SetTopRow() writes back the row that was reached.
    applying_ = false;
    SetTopRow(book_->topRow());
    placePanes();
}

void TSheetView::applySizes() {
    const int rowHeight = pixels(book_->defaultRowHeightTwips());
    // Wide enough for a five-digit row number. Table and panes get the same width and header
    // height, or the frozen cells would not line up with those beneath.
    const int rowNumbers = table_->fontMetrics().horizontalAdvance(QStringLiteral("16384")) + 12;
    const int headerHeight = table_->horizontalHeader()->sizeHint().height();
    for (QTableView* view : {static_cast<QTableView*>(table_), static_cast<QTableView*>(panes_[0]),
                             static_cast<QTableView*>(panes_[1]), static_cast<QTableView*>(panes_[2])}) {
        auto& across = *view->horizontalHeader();
        auto& down = *view->verticalHeader();
        // Qt's default minimum would widen very small rows and columns beyond the book's sizes.
        down.setMinimumSectionSize(0);
        across.setMinimumSectionSize(0);
        down.setDefaultSectionSize(rowHeight);
        down.setFixedWidth(rowNumbers);
        across.setFixedHeight(headerHeight);
        for (int col = 1; col <= book_->maxCol(); ++col) {
            const bool hidden = book_->colHidden(col);
            // Hiding and sizes are set where they differ from the book, which spares needless
            // layout work on a large sheet. A hidden section reports size 0, so its width is not
            // compared.
            if (across.isSectionHidden(col - 1) != hidden) view->setColumnHidden(col - 1, hidden);
            const int width = pixels(book_->colWidthTwips(col));
            if (!hidden && across.sectionSize(col - 1) != width) across.resizeSection(col - 1, width);
        }
        for (int row = 1; row <= book_->maxRow(); ++row) {
            const bool hidden = book_->rowHidden(row);
            if (down.isSectionHidden(row - 1) != hidden) view->setRowHidden(row - 1, hidden);
            const int height = pixels(book_->rowHeightTwips(row));
            if (!hidden && down.sectionSize(row - 1) != height) down.resizeSection(row - 1, height);
        }
    }
}

void TSheetView::placePanes() {
    if (book_ == nullptr) return;
    const int rows = book_->frozenRows();
    const int cols = book_->frozenCols();
    const int frame = table_->frameWidth();
    // Positions are those of the parent widget, inside the table's frame. The top pane starts
    // below the column header and includes the row numbers; the left pane starts beside the row
    // numbers and includes the column header.
    const QPoint origin = table_->geometry().topLeft() + QPoint{frame, frame};
    const int beside = table_->verticalHeader()->width();
    const int above = table_->horizontalHeader()->height();
    const int height = rows > 0 ? table_->frozenHeight() : 0;
    const int width = cols > 0 ? table_->frozenWidth() : 0;
    const QSize inside = table_->viewport()->size();
    auto& [top, left, corner] = panes_;
    top->setVisible(rows > 0);
    left->setVisible(cols > 0);
    corner->setVisible(rows > 0 && cols > 0);
    top->setGeometry(QRect{origin + QPoint{0, above}, QSize{beside + inside.width(), height}});
    left->setGeometry(QRect{origin + QPoint{beside, 0}, QSize{width, above + inside.height()}});
    corner->setGeometry(QRect{origin, QSize{beside + width, above + height}});
    for (auto* pane : panes_) pane->raise();
    // The corner overlaps the other two panes and must lie on top, since its cells scroll in
    // neither direction.
    corner->raise();
    // The top pane follows the table sideways, the left pane up and down; their other direction
    // stays put.
    top->horizontalScrollBar()->setValue(table_->horizontalScrollBar()->value());
    left->verticalScrollBar()->setValue(table_->verticalScrollBar()->value());
}

void TSheetView::scrolled() {
    // The panes must follow during a refresh too, so this comes before the guard.
    placePanes();
    if (book_ == nullptr || applying_) return;
    // The first scrolled column is the one just past the frozen band. Where no column lies there
    // Qt gives -1, which ends up as column 1.
    const int col = table_->horizontalHeader()->logicalIndexAt(book_->frozenCols() > 0 ? table_->frozenWidth() : 0);
    book_->setTopLeft(TopRow(), std::max(col, 0) + 1);
}

// Gives the first row below the frozen band, counted from 1, and 1 without a book.
int TSheetView::TopRow() const {
    if (book_ == nullptr) return 1;
    const int row = table_->verticalHeader()->logicalIndexAt(book_->frozenRows() > 0 ? table_->frozenHeight() : 0);
    return std::max(row, 0) + 1;
}

void TSheetView::SetTopRow(int row) {
    if (book_ == nullptr) return;
    row = std::clamp(row, 1, book_->maxRow());
    // The bar counts the row at the very top, which lies under the frozen band. With 2 frozen
    // rows, row 6 has index 5 and needs the value 3: rows of index 3 and 4 are covered and 5 comes
    // next, if their heights match the frozen ones.
    const int value = table_->verticalHeader()->visualIndex(row - 1) - book_->frozenRows();
    table_->verticalScrollBar()->setValue(std::max(value, 0));
    // The row is read back because the bar may stop short near the end of the sheet. If the bar
    // did not move, scrolled() was not called, so the book is told here.
    book_->setTopLeft(TopRow(), book_->leftCol());
}

void TSheetView::bookSelection() {
    if (book_ == nullptr || applying_) return;
    const auto current = table_->selectionModel()->currentIndex();
    if (!current.isValid()) return;
    // Starts as the current cell alone, for when nothing is selected.
    SheetArea area{current.row() + 1, current.column() + 1, current.row() + 1, current.column() + 1};
    const auto ranges = table_->selectionModel()->selection();
    if (!ranges.isEmpty()) {
        area = {ranges.front().top() + 1, ranges.front().left() + 1, ranges.front().bottom() + 1,
                ranges.front().right() + 1};
        // The book takes one rectangle, so several ranges are merged into the smallest one that
        // holds them all.
        for (const auto& range : ranges) {
            area.row1 = std::min(area.row1, range.top() + 1);
            area.col1 = std::min(area.col1, range.left() + 1);
            area.row2 = std::max(area.row2, range.bottom() + 1);
            area.col2 = std::max(area.col2, range.right() + 1);
        }
    }
    // The toolkit's current cell is the corner a selection was stretched to; the book's active cell is the one it
    // began at, where a paste lands.
    int row = current.row() + 1;
    int col = current.column() + 1;
    // Stretching B2 to D5 leaves row 5, column 4 current; the opposite corner, row 2, column 2,
    // becomes active. A single cell maps to itself, and a current cell that is not on a corner is
    // passed on unchanged.
    if ((row == area.row1 || row == area.row2) && (col == area.col1 || col == area.col2)) {
        row = row == area.row1 ? area.row2 : area.row1;
        col = col == area.col1 ? area.col2 : area.col1;
    }
    book_->select(area, row, col);
}

void TSheetView::viewSelection() {
    const auto area = book_->selection();
    auto& selection = *table_->selectionModel();
    const QItemSelection range{model_->index(area.row1 - 1, area.col1 - 1),
                               model_->index(area.row2 - 1, area.col2 - 1)};
    // The current cell is set without touching the selection, then the range is selected.
    // refresh() calls this under applying_; otherwise bookSelection() would take the active cell
    // for the stretched corner and flip it to the other side.
    selection.setCurrentIndex(model_->index(book_->activeRow() - 1, book_->activeCol() - 1),
                              QItemSelectionModel::NoUpdate);
    selection.select(range, QItemSelectionModel::ClearAndSelect);
}

void TSheetView::columnResized(int col, int, int newSize) {
    if (book_ == nullptr || applying_) return;
    // Without the permission, refreshing puts the width back to what the book holds.
    if (!book_->permissions().editHeaders) return refresh();
    // The dragged width is in scaled pixels and is stored as unscaled twips. The refresh in edit()
    // then brings it to the other three tables.
    edit([&] { book_->setColWidthTwips(col + 1, col + 1, twips(newSize)); });
}

void TSheetView::rowResized(int row, int, int newSize) {
    if (book_ == nullptr || applying_) return;
    if (!book_->permissions().editHeaders) return refresh();
    edit([&] { book_->setRowHeightTwips(row + 1, row + 1, twips(newSize)); });
}

// Runs a change to the book and shows a failure instead of letting it escape into Qt's event
// handling. The refresh follows in both cases, so the view matches the book even if the action
// stopped midway.
void TSheetView::edit(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        if (auto* form = formHolding(*this))
            form->showFailure(failure);
        else
            QMessageBox::warning(this, windowTitle(), QString::fromUtf8(failure.what()));
    }
    refresh();
}

void TSheetView::copy() {
    if (book_ == nullptr) return;
    QString text;
    // Copying goes through edit() too, so that a failure in the book is reported like any other.
    edit([&] { text = qt(book_->copy()); });
    QApplication::clipboard()->setText(text);
}

void TSheetView::cut() {
    if (book_ == nullptr) return;
    // Cutting empties cells, so it needs the permission to edit them; copying needs none.
    if (!book_->permissions().inCellEditing) return QApplication::beep();
    QString text;
    edit([&] { text = qt(book_->cut()); });
    QApplication::clipboard()->setText(text);
}

void TSheetView::paste() {
    if (book_ == nullptr) return;
    if (!book_->permissions().inCellEditing) return QApplication::beep();
    // The clipboard is read before the change begins; the book decides where the text lands from
    // its own selection and active cell.
    const auto text = QApplication::clipboard()->text().toStdString();
    edit([&] { book_->paste(text); });
}

void TSheetView::clearCells() {
    if (book_ == nullptr) return;
    // Clearing depends on the deleting permission, not on the one for editing in cells.
    if (!book_->permissions().deleting) return QApplication::beep();
    edit([&] { book_->clear(); });
}

// Returns true when the key is used up, so the table does not handle it again. While a cell editor
// is open it claims nothing, and Ctrl+C or Delete keep their meaning inside the text.
bool TSheetView::key(QKeyEvent& event) {
    if (book_ == nullptr || table_->editing()) return false;
    const bool control = (event.modifiers() & Qt::ControlModifier) != 0;
    if (control && event.key() == Qt::Key_C) return copy(), true;
    if (control && event.key() == Qt::Key_X) return cut(), true;
    if (control && event.key() == Qt::Key_V) return paste(), true;
    if (event.key() == Qt::Key_Delete && event.modifiers() == Qt::NoModifier) return clearCells(), true;
    if (control && (event.key() == Qt::Key_Plus || event.key() == Qt::Key_Minus)) {
        // One permission governs inserting as well as deleting rows and columns.
        if (!book_->permissions().deleting) return QApplication::beep(), true;
        const auto area = book_->selection();
        // Whole columns selected: the columns move; else the rows of the selection.
        const bool columns = area.row1 == 1 && area.row2 == book_->maxRow();
        const bool inserting = event.key() == Qt::Key_Plus;
        edit([&] {
            if (columns)
                inserting ? book_->insertCols() : book_->deleteCols();
            else
                inserting ? book_->insertRows() : book_->deleteRows();
        });
        return true;
    }
    // On a sheet that is not editable a printable character gets a beep; arrows and other keys
    // without printable text still go on to Qt for moving about.
    if (!book_->permissions().inCellEditing && !event.text().isEmpty() && event.text().front().isPrint() && !control)
        return QApplication::beep(), true;
    return false;
}

} // namespace talvoren::ui
