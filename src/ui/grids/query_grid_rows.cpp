/*
 * Keeps a fixed number of grid rows filled from a dataset cursor. ScrollWindow freezes drawing,
 * hands the operation to scroll and then marks the source's record by comparing the keys that
 * WriteRow stored. The fills and line steps share cursorAbove_, which says on which side of the
 * window the cursor stands; a step in the other direction first jumps across the window. The fills
 * call scroll again when they run into an end of the result, so that the window is refilled from
 * that end.
 */
#include "ui/forms/basis_form.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/forms/warning.hpp"
#include "ui/grids/query_grid.hpp"
#include "ui/grids/query_grid_parts.hpp"

namespace talvoren::ui {

// The window of rows that the grid keeps over its dataset: scrolling it, filling it and marking the source's record.

using namespace query_grid;

// Does nothing on an inactive grid. Once the whole result fits, scrollingEnabled_ is false and
// line and page steps are ignored as well.
void TXGrid::ScrollWindow(Scroll operation) {
    // The refills show the result again, so a grid whose whole result fitted takes the rows that were added since.
    const bool refill = operation == Scroll::firstPage || operation == Scroll::lastPage;
    if (!active_ || (!scrollingEnabled_ && !refill)) return;
    if (refill) scrollingEnabled_ = true;
    SetDrawingEnabled(false);
    // The middle is the resting place of the thumb; firstPage and lastPage set it to an end later,
    // also when a fill turns to them by itself.
    bar_->setValue(barMiddle);
    try {
        // An exception from the dataset must not leave the viewport frozen, so drawing is turned
        // on again before it goes on.
        scroll(operation);
    } catch (...) {
        SetDrawingEnabled(true);
        throw;
    }
    // Comes after the scroll because the keys have moved between rows by then, and before drawing
    // resumes.
    MarkSourceRecord();
    SetDrawingEnabled(true);
    emit OnAfterScroll();
}

void TXGrid::scroll(Scroll operation) {
    auto& query = *gridObject_;
    const int first = FixedRows(), n = windowRows_;
    switch (operation) {
    case Scroll::lineUp: lineUp(); break;
    case Scroll::lineDown: lineDown(); break;
    case Scroll::pageUp:
        // The cursor crosses the window and lands on the record before it. With 10 rows showing
        // records 21 to 30 and the cursor on 31, moving by -11 gives 20; the fill then writes 20
        // up to 11 and leaves the cursor on 10.
        if (!cursorAbove_) query.moveBy(-(n + 1));
        backwardFill();
        break;
    case Scroll::pageDown:
        // The mirror case: from 20, above records 21 to 30, moving by 11 gives 31, the first
        // record of the next page.
        if (cursorAbove_) query.moveBy(n + 1);
        forwardFill(operation);
        break;
    case Scroll::firstPage:
        KeepColumnVisible();
        setRow(first);
        query.first();
        bar_->setValue(barTop);
        forwardFill(operation);
        break;
    case Scroll::lastPage:
        query.last();
        bar_->setValue(barBottom);
        KeepColumnVisible();
        setRow(RowCount() - 1);
        backwardFill();
        break;
    case Scroll::fromCurrent:
        KeepColumnVisible();
        setRow(first);
        forwardFill(operation);
        break;
    }
}

void TXGrid::lineUp() {
    // Inside the window only the selected cell moves; the dataset is read once the selection
    // already stands on the edge row.
    if (Row() != FixedRows()) {
        KeepColumnVisible();
        setRow(Row() - 1);
        return;
    }
    auto& query = *gridObject_;
    if (!cursorAbove_) query.moveBy(-(windowRows_ + 1));
    // Set before the bof test, because the jump above has already changed the side.
    cursorAbove_ = true;
    if (query.bof()) return scroll(Scroll::firstPage);
    // The texts shift down one row, the record under the cursor fills the freed first row, and the
    // cursor steps once more to stand before the window again.
    moveRows(1);
    WriteRow(FixedRows());
    query.moveBy(-1);
}

void TXGrid::lineDown() {
    if (Row() != RowCount() - 1) {
        KeepColumnVisible();
        setRow(Row() + 1);
        return;
    }
    auto& query = *gridObject_;
    if (cursorAbove_) query.moveBy(windowRows_ + 1);
    cursorAbove_ = false;
    if (query.eof()) return scroll(Scroll::lastPage);
    moveRows(-1);
    WriteRow(RowCount() - 1);
    query.moveBy(1);
}

// Writes downwards from the cursor, one record for each row, and leaves the cursor after the last
// one written.
void TXGrid::forwardFill(Scroll operation) {
    auto& query = *gridObject_;
    int row = FixedRows();
    for (; row < RowCount() && !query.eof(); ++row) {
        WriteRow(row);
        query.moveBy(1);
    }
    if (!query.eof()) {
        cursorAbove_ = false;
        return;
    }
    // Running out of records on a page step would leave a partly old window, so the last page is
    // filled from the bottom instead. firstPage must not turn back here: backwardFill turns to
    // firstPage at the beginning, and the two would call each other without end on a short result.
    if (operation != Scroll::firstPage) return scroll(Scroll::lastPage);
    // The whole result fits: the rows below it show nothing.
    for (; row < RowCount(); ++row) clearRow(row);
    scrollingEnabled_ = false;
    bar_->setValue(barTop);
    cursorAbove_ = false;
}

void TXGrid::backwardFill() {
    auto& query = *gridObject_;
    for (int row = RowCount() - 1; row >= FixedRows() && !query.bof(); --row) {
        WriteRow(row);
        query.moveBy(-1);
    }
    // With the beginning reached, the window is filled again from the first record, so that it
    // starts there and no upper row keeps an old text.
    if (query.bof()) return scroll(Scroll::firstPage);
    cursorAbove_ = true;
}

// Keys travel with the texts, otherwise MarkSourceRecord would mark the wrong row.
void TXGrid::moveRows(int step) {
    // Down by one (step 1) leaves the first row to be written, up by one the last.
    const int first = FixedRows(), last = RowCount() - 1;
    const auto copy = [this](int from, int to) {
        for (int column = FixedCols(); column < ColCount(); ++column)
            if (Cells(column, to) != Cells(column, from)) setCells(column, to, Cells(column, from));
        keyOf(to) = keyOf(from);
    };
    // The copy starts at the end that is overwritten, so each row is read before it is replaced.
    if (step > 0)
        for (int row = last; row > first; --row) copy(row - 1, row);
    else
        for (int row = first; row < last; ++row) copy(row + 1, row);
}

void TXGrid::clearRow(int row) {
    for (int column = FixedCols(); column < ColCount(); ++column)
        if (!Cells(column, row).isEmpty()) setCells(column, row, {});
    // An empty key tells MarkSourceRecord that the row shows no record.
    keyOf(row).clear();
}

// A number is formatted by the first rule that applies: the column's NDS decimals, its edit mask,
// then the form's usual format.
QString TXGrid::cellText(const TStrColumn* column, const GridField& field) const {
    const bool number = field.kind == BoundFieldKind::smallInt || field.kind == BoundFieldKind::integer ||
                        field.kind == BoundFieldKind::floating;
    if (!number) return qt(field.text);
    auto* form = formHolding(*this);
    // Without a form there is no host to format it; 15 significant digits show 0.1 + 0.2 as 0.3.
    if (form == nullptr) return QString::number(field.number, 'g', 15);
    const auto& host = form->host();
    if (column != nullptr && column->NDSType() != TNDSType::ndstNone && column->ndsDecimals())
        return qt(host.formatNumber((*column->ndsDecimals())[static_cast<std::size_t>(column->NDSType())],
                                    column->ndsDecimalType() == 1, field.number));
    if (column != nullptr && !column->property("EditMask").toString().isEmpty())
        return maskedNumber(host, column->property("EditMask").toString(), field.number);
    return shownNumber(host, field.number);
}

// Shows the record under the cursor and leaves the cursor where it is; the callers move it.
void TXGrid::WriteRow(int row) {
    auto& query = *gridObject_;
    const auto write = [&](int column, const QString& shown) {
        if (Cells(column, row) != shown) setCells(column, row, shown);
    };
    if (columnDefinitions() > 0) {
        for (int column = FixedCols(); column < ColCount(); ++column) {
            const auto* definition = columnOf(column);
            // Definitions are consecutive, so the first column without one ends the row.
            if (definition == nullptr) break;
            if (definition->dataField().isEmpty()) continue;
            try {
                const auto field = query.fieldByName(definition->dataField().toStdString());
                if (field) write(column, cellText(definition, *field));
            } catch (const std::exception&) {
                // Swallowed: a cell that cannot be written is skipped.
            }
        }
    } else {
        for (int column = FixedCols(); column < ColCount() && column - FixedCols() < query.fieldCount(); ++column)
            write(column, cellText(nullptr, query.field(column - FixedCols())));
    }
    if (sourceObject_ != nullptr) {
        auto& key = keyOf(row);
        key.clear();
        // Names are taken in the order that sourceKey uses. A field missing from the query still
        // adds an empty value, which keeps the later values in their places.
        for (const auto& name : sourceObject_->keyFields()) {
            if (!partOfKey(name)) continue;
            const auto field = query.fieldByName(name);
            key.push_back(field ? qt(field->text) : QString{});
        }
    }
    emit OnWriteData(row);
}

std::vector<QString> TXGrid::sourceKey() const {
    std::vector<QString> key;
    for (const auto& name : sourceObject_->keyFields()) {
        if (!partOfKey(name)) continue;
        const auto field = sourceObject_->fieldByName(name);
        key.push_back(field ? qt(field->text) : QString{});
    }
    return key;
}

int TXGrid::MarkSourceRecord() {
    constexpr int closed = 0, inserting = 3;
    if (!active_ || sourceObject_ == nullptr || sourceObject_->editState() == closed ||
        sourceObject_->editState() == inserting) {
        SetIndicatorRow(-1);
        return -1;
    }
    // Value by value: a key of two fields "1", "23" is not "12", "3", however long either is.
    const auto wanted = sourceKey();
    // The test for an empty key matters when the source has no key fields: its own key is then
    // empty too and would match a blank row.
    for (int row = FixedRows(); row < RowCount(); ++row)
        if (!rowKey(row).empty() && rowKey(row) == wanted) {
            SetIndicatorRow(row);
            return row;
        }
    SetIndicatorRow(-1);
    return -1;
}

} // namespace talvoren::ui
