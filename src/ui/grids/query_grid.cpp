/*
 * Shows a dataset through a small window of rows and refills them as the person scrolls, instead
 * of loading everything. Activation builds and opens the grid's own query, gridObject_, and
 * deactivation empties the rows. Keys, wheel and the grid's own bar all become ScrollWindow
 * operations. A source dataset, sourceObject_, can drive the grid through OnSourceEvent, while a
 * double click or a header search moves the source. The grid must be polished before it can open;
 * an earlier request waits in activeAtLoad_.
 */
#include "ui/grids/query_grid.hpp"

#include "ui/forms/basis_form.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/forms/warning.hpp"
#include "ui/grids/query_grid_parts.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWheelEvent>

namespace talvoren::ui {

using namespace query_grid;

TXGrid::TXGrid(QWidget* parent) : TStrGrid{parent}, bar_{new QScrollBar{Qt::Vertical, this}} {
    setColWidths(0, indicatorWidth_);
    resize(style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 328, 108);
    // The view holds just the rows of the window, so its own bar could not show a place in the
    // dataset; bar_ stands in for it.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bar_->setObjectName("VertScrollBar");
    bar_->setRange(barTop, barBottom);
    bar_->setPageStep(barMiddle);
    connect(bar_, &QScrollBar::actionTriggered, this, [this](int action) { barMoved(action); });
    // The thumb counts where it is let go, as one move.
    connect(bar_, &QScrollBar::sliderReleased, this, [this] { thumbReleased(); });
    horizontalHeader()->viewport()->installEventFilter(this);
    // The top left cell is the indicator column's header, which maximises the grid.
    if (auto* corner = findChild<QAbstractButton*>()) {
        // The corner button of a Qt table selects all cells by default; this cuts it off from the
        // grid before the filter takes its presses.
        corner->disconnect(this);
        corner->installEventFilter(this);
    }
}

TXGrid::~TXGrid() {
    // The external query is shared and may outlive the grid, while its listener holds a pointer to
    // the grid.
    if (external_) external_->listen({});
    if (source_) source_->listen({});
}

const std::vector<QString>& TXGrid::rowKey(int row) const {
    static const std::vector<QString> none;
    const auto index = static_cast<std::size_t>(row - FixedRows());
    // The row test comes first because a fixed row would give a negative difference, which wraps
    // to a huge index. With one fixed row, row 3 reads key 2; a row without a key gives the shared
    // empty list.
    return row >= FixedRows() && index < rowKeys_.size() ? rowKeys_[index] : none;
}

// Expects a data row, FixedRows() or above, and grows the list to reach it. Growing can move the
// keys, so a reference from an earlier call must not be kept.
std::vector<QString>& TXGrid::keyOf(int row) {
    const auto index = static_cast<std::size_t>(row - FixedRows());
    if (index >= rowKeys_.size()) rowKeys_.resize(index + 1);
    return rowKeys_[index];
}

bool TXGrid::event(QEvent* event) {
    if (event->type() == QEvent::Polish && !loaded_) loaded();
    return TStrGrid::event(event);
}

void TXGrid::loaded() {
    // Set first, since setActive(true) below would otherwise only be remembered again.
    loaded_ = true;
    BuildQueryObjects();
    noSourceAtLoad_ = mode_ != Source::component;
    sendToMenu().setEnabled(false);
    // An integrated grid opens and closes with its source, so without one it falls back to
    // standing alone.
    if (sourceObject_ == nullptr) integrated_ = false;
    rowKeys_.clear();
    if (activeAtLoad_) setActive(true);
}

void TXGrid::BuildQueryObjects() {
    if (external_) {
        // The grid reads a clone, so scrolling does not move the record of the external query. An
        // external query takes precedence over source_.
        externalClone_ = external_->clone();
        gridObject_ = externalClone_.get();
        sourceObject_ = external_.get();
        return;
    }
    if (!ownQuery_) {
        auto* form = formHolding(*this);
        if (form == nullptr) throw EKavrinWarning{"XGrid - Open \r\nThe grid is on no form"};
        // Created once from the host of the grid's form and kept for later activations.
        ownQuery_ = form->host().newDataset("IntGridQ_" + std::to_string(number_));
    }
    gridObject_ = ownQuery_.get();
    sourceObject_ = source_.get();
}

void TXGrid::setActive(bool active) {
    if (!loaded_ && active) {
        // While the form is being built this only remembers it.
        activeAtLoad_ = true;
        return;
    }
    if (active == active_) return;
    active ? activate() : deactivate();
}

void TXGrid::activate() {
    // A script's query object set since the grid was loaded counts from this activation on.
    if (!refillOnly_ || gridObject_ == nullptr) BuildQueryObjects();
    // Data rows only: 11 rows with one fixed give 10.
    windowRows_ = RowCount() - FixedRows();
    // The indicator column is measured at the first activation only, and its width is capped at
    // 254.
    if (!indicatorSized_) {
        indicatorSized_ = true;
        indicatorWidth_ = std::min(254, fontMetrics().horizontalAdvance(IndicatorText()) + 2 * gridLine +
                                            indicatorPadding + headerMargins);
        verticalHeader()->setFixedWidth(indicatorWidth_);
    }
    auto& query = *gridObject_;
    if (refillOnly_) {
        // On a refill the query is still open, because deactivate left it so; going back to its
        // first record is enough.
        query.first();
    } else {
        if (sourceObject_ != nullptr) query.takeSettingsOf(*sourceObject_, !objectName().startsWith("HRIntGrid_"));
        try {
            query.open(sql_.join("\r\n").toStdString());
        } catch (const std::exception& failure) {
            throw EKavrinWarning{std::string{"XGrid - Open \r\n"} + failure.what()};
        }
    }
    // Reached only when the query has opened, so a failed open leaves the grid inactive.
    active_ = true;
    sendToMenu().setEnabled(true);
    ScrollWindow(Scroll::firstPage);
}

void TXGrid::deactivate() {
    for (int row = FixedRows(); row < RowCount(); ++row) clearRow(row);
    // The indicator column is emptied separately, which also removes the mark of the source's
    // record.
    for (int row = FixedRows(); row < RowCount(); ++row) setCells(0, row, {});
    active_ = false;
    sendToMenu().setEnabled(false);
    scrollingEnabled_ = true;
    // During a refill the query stays open, ready for activate to start again from its first
    // record.
    if (!refillOnly_ && gridObject_ != nullptr) gridObject_->close();
}

void TXGrid::setSQL(const QStringList& lines) {
    // Setting the same text again leaves an open grid alone. A changed text closes it and is used
    // at the next activation.
    if (lines != sql_) setActive(false);
    sql_ = lines;
}

void TXGrid::setSourceQuery(std::unique_ptr<GridDataset> source) {
    setActive(false);
    if (source_) source_->listen({});
    source_ = std::move(source);
    if (!source_) {
        mode_ = external_ ? Source::external : Source::none;
        if (!external_) sourceObject_ = nullptr;
        return;
    }
    source_->listen([this](int code, bool byKey) { OnSourceEvent(code, byKey); });
    mode_ = Source::component;
    if (loaded_ && noSourceAtLoad_) BuildQueryObjects();
}

void TXGrid::SetExternalQuery(std::shared_ptr<GridDataset> external) {
    // Closed before the query is replaced, since deactivation closes gridObject_, which may be the
    // clone of the old one.
    setActive(false);
    if (external_) external_->listen({});
    external_ = std::move(external);
    if (!external_) {
        mode_ = Source::none;
        externalClone_.reset();
        return;
    }
    external_->listen([this](int code, bool byKey) { OnSourceEvent(code, byKey); });
    mode_ = Source::external;
}

void TXGrid::SetIndicatorRow(int row) {
    for (int index = FixedRows(); index < RowCount(); ++index) {
        const auto shown = index == row ? IndicatorText() : QString{};
        // Only cells whose text changes are written. A row number outside the data rows just
        // removes the mark.
        if (Cells(0, index) != shown) setCells(0, index, shown);
    }
}

// Brings the grid's query to the key saved by the source, then fills the window from that record.
void TXGrid::LocateSourceRecord() {
    if (sourceObject_ == nullptr) return;
    gridObject_->findKey(sourceObject_->savedKey());
    ScrollWindow(Scroll::fromCurrent);
}

void TXGrid::OnSourceEvent(int code, bool byKey) {
    if (sourceObject_ == nullptr) return;
    auto& source = *sourceObject_;
    // A grid that is not integrated ignores the source unless it is open and the source has a
    // record. An integrated one first follows the source's opening and closing.
    if (!integrated_) {
        if (!active_ || !source.found()) return;
    } else if (!source.active()) {
        if (active_) setActive(false);
        return;
    } else if (!active_) {
        setActive(true);
        // After opening along with the source, the event is replaced: 4 for a grid that shows the
        // last record, the original code if the source has a record, otherwise 1.
        code = showLastRecord_ ? 4 : source.found() ? code : 1;
        if (code == 1 && !byKey) return; // the activation showed the first page of what it just read
    }
    // A move by key should find a record, not reload or jump to an end: 1 becomes 2 and 4 becomes
    // 3, and both lead to the marking below.
    if (byKey && code == 1) code = 2;
    if (byKey && code == 4) code = 3;
    switch (code) {
    case 1:
        if (byKey) return LocateSourceRecord();
        // The source opened or wrote again: the grid's own query reads what changed.
        gridObject_->open({});
        ScrollWindow(Scroll::firstPage);
        break;
    case 2:
    case 3:
        // Marking comes first; the window is refilled around the record only when MarkSourceRecord
        // answers below zero.
        if (source.active() && source.found() && MarkSourceRecord() < 0) LocateSourceRecord();
        break;
    case 4: ScrollWindow(Scroll::lastPage); break;
    default: break;
    }
}

void TXGrid::DblClick() {
    if (sourceObject_ != nullptr && active_) {
        QString joined;
        for (int column = 0; column < ColCount(); ++column) joined += Cells(column, Row());
        // A row with no text or no key stands for no record, so the source stays where it is.
        if (!joined.isEmpty() && joined != " " && !rowKey(Row()).empty()) {
            std::vector<std::string> values;
            for (const auto& value : rowKey(Row())) values.push_back(value.toStdString());
            // The grid listens to this source. Without the silence, findKey could come back
            // through OnSourceEvent and refill the window under the click.
            sourceObject_->setNotificationsOff(true);
            try {
                sourceObject_->findKey(values);
            } catch (...) {
                // Notifications are switched on again before the failure goes on; otherwise the
                // grid would stop following its source.
                sourceObject_->setNotificationsOff(false);
                throw;
            }
            sourceObject_->setNotificationsOff(false);
            // The mark is set by hand because the silenced source did not announce its move.
            SetIndicatorRow(Row());
        }
    }
    TStrGrid::DblClick();
}

void TXGrid::KeepColumnVisible() {
    if (currentIndex().isValid()) scrollTo(currentIndex(), QAbstractItemView::EnsureVisible);
}

void TXGrid::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const auto scrolled = [&](Scroll operation) {
        // A failed read is shown by the form instead of leaving the event handler as an exception.
        try {
            ScrollWindow(operation);
        } catch (const std::exception& failure) {
            if (auto* form = formHolding(*this)) form->showFailure(failure);
        }
        event->accept();
    };
    switch (event->key()) {
    case Qt::Key_Up:
        // The window scrolls only from its first row; on other rows the base grid moves the
        // selection. Down does the same at the last row.
        if (Row() == FixedRows()) return scrolled(Scroll::lineUp);
        break;
    case Qt::Key_Down:
        if (Row() == RowCount() - 1) return scrolled(Scroll::lineDown);
        break;
    case Qt::Key_PageUp: return scrolled(Scroll::pageUp);
    case Qt::Key_PageDown: return scrolled(Scroll::pageDown);
    case Qt::Key_Home:
        // Without Ctrl, Home and End keep what they do in the base grid.
        if (ctrl) return scrolled(Scroll::firstPage);
        break;
    case Qt::Key_End:
        if (ctrl) return scrolled(Scroll::lastPage);
        break;
    default: break;
    }
    TStrGrid::keyPressEvent(event);
}

void TXGrid::wheelEvent(QWheelEvent* event) {
    const int steps = event->angleDelta().y();
    // One event counts as one step whatever its size: a delta of 360 moves one row, as 120 does.
    // At the edge rows the window scrolls instead.
    if (steps > 0 && Row() == FixedRows())
        ScrollWindow(Scroll::lineUp);
    else if (steps < 0 && Row() == RowCount() - 1)
        ScrollWindow(Scroll::lineDown);
    else if (steps != 0)
        setRow(std::clamp(Row() + (steps > 0 ? -1 : 1), FixedRows(), RowCount() - 1));
    // Accepted even at the ends of the data, so the wheel does not go on to scroll the parent.
    event->accept();
}

// Dragging is not handled here, since a moving thumb would refill the window again and again;
// thumbReleased handles it.
void TXGrid::barMoved(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: ScrollWindow(Scroll::lineUp); break;
    case QAbstractSlider::SliderSingleStepAdd: ScrollWindow(Scroll::lineDown); break;
    case QAbstractSlider::SliderPageStepSub: ScrollWindow(Scroll::pageUp); break;
    case QAbstractSlider::SliderPageStepAdd: ScrollWindow(Scroll::pageDown); break;
    case QAbstractSlider::SliderToMinimum: ScrollWindow(Scroll::firstPage); break;
    case QAbstractSlider::SliderToMaximum: ScrollWindow(Scroll::lastPage); break;
    default: break;
    }
}

void TXGrid::thumbReleased() {
    const int position = bar_->sliderPosition();
    // The thumb gives a direction, not a record number: either end jumps to the first or last
    // page, and places between go one page back or forward.
    if (position == barTop)
        ScrollWindow(Scroll::firstPage);
    else if (position == barBottom)
        ScrollWindow(Scroll::lastPage);
    else
        ScrollWindow(position <= barMiddle ? Scroll::pageUp : Scroll::pageDown);
}

bool TXGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton && active_) {
            if (watched == horizontalHeader()->viewport()) {
                // The click position is in the header viewport's coordinates, as logicalIndexAt
                // expects. Returning true keeps the press from the header itself.
                headerClicked(int(click->position().x()));
                return true;
            }
            if (qobject_cast<QAbstractButton*>(watched) != nullptr) {
                toggleMaximised();
                return true;
            }
        }
    }
    return TStrGrid::eventFilter(watched, event);
}

void TXGrid::toggleMaximised() {
    auto* parent = parentWidget();
    if (parent == nullptr) return;
    maximised_ = !maximised_;
    if (maximised_) {
        savedBounds_ = geometry();
        // The parent's rect starts at 0, 0 in the coordinates that the grid's geometry uses, so
        // the grid covers the parent; raise() puts it above its siblings.
        setGeometry(parent->rect());
        raise();
    } else {
        setGeometry(savedBounds_);
    }
}

void TXGrid::headerClicked(int x) {
    if (columnDefinitions() == 0 || sourceObject_ == nullptr || sourceObject_->tableName().empty()) return;
    const int viewColumn = horizontalHeader()->logicalIndexAt(x);
    // A click beyond the last column gives -1.
    if (viewColumn < 0) return;
    const int column = viewColumn + FixedCols();
    // A column without a data field has nothing to search by, so the person hears a beep instead.
    if (const auto* definition = columnOf(column); definition != nullptr && definition->dataField().trimmed().isEmpty())
        return QApplication::beep();
    showSearchBox(column);
}

// Looks up the typed value with a query of its own, reads the key of the record found and moves
// the source to that key. The search box is hidden on every way out that does not throw.
void TXGrid::HeaderSearch() {
    auto& box = searchBox();
    const auto wanted = box.text().trimmed();
    const auto hide = [&] {
        box.hide();
        setFocus();
    };
    // The box's Tag carries the grid column being searched.
    const auto* definition = columnOf(box.Tag());
    if (wanted.isEmpty() || definition == nullptr || sourceObject_ == nullptr) return hide();
    auto& source = *sourceObject_;
    const auto literal = gridObject_->searchLiteral(definition->dataField().toStdString(), box.text().toStdString());
    if (!literal) return hide();
    // A separate query is used so that the search itself moves neither the grid's record nor the
    // source's.
    const auto probe = external_ ? external_->clone() : source.newQuery();

    QStringList lines{"Select "};
    // Other servers run the query without this limit; only the record it stands on after opening
    // is read.
    if (source.onSqlServer()) lines << "Top 1";
    for (const auto& name : source.keyFields())
        if (partOfKey(name)) lines << qt(name) << ",";
    // Each key field is followed by a comma line, so the last one is taken off: ID and YEAR give
    // "ID", ",", "YEAR".
    if (lines.last() == ",") lines.removeLast();
    lines << " From " + qt(gridObject_->tableName());
    const auto kind = gridObject_->fieldByName(definition->dataField().toStdString())->kind;
    // Strings are matched by LIKE, other kinds by a lower bound: field PRICE with the literal 100
    // gives " Where PRICE>=100".
    lines << " Where " + definition->dataField() + (kind == BoundFieldKind::string ? " LIKE " : ">=") + qt(*literal);
    // The grid's own condition is added, in brackets so that an OR inside it cannot widen the
    // search.
    if (const auto where = gridObject_->whereCondition(); !where.empty()) lines << "And (" + qt(where) + ")";
    try {
        probe->open(lines.join("\r\n").toStdString());
        if (probe->found()) {
            std::vector<std::string> values;
            values.reserve(static_cast<std::size_t>(probe->fieldCount()));
            // The values stand in the order in which the key fields were selected.
            for (int index = 0; index < probe->fieldCount(); ++index) values.push_back(probe->field(index).text);
            if (!source.findKey(values)) showNotFound();
        }
    } catch (const std::exception& failure) {
        // The box goes first, so it does not stay open over the grid while the failure is shown.
        hide();
        if (auto* form = formHolding(*this)) form->showFailure(failure);
        return;
    }
    hide();
}

void TXGrid::showNotFound() {
    auto* form = formHolding(*this);
    if (form == nullptr) return;
    auto* box = new QMessageBox{QMessageBox::Question, form->windowTitle(),
                                qt(form->host().messageText(notFoundMessage, -1)), QMessageBox::Ok, form};
    // open() returns at once, so the box must outlive this method and frees itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TXGrid::resizeEvent(QResizeEvent* event) {
    TStrGrid::resizeEvent(event);
    placeBar();
    if (wmSizeEnabled_) fitRows();
}

void TXGrid::updateGeometries() {
    TStrGrid::updateGeometries();
    // Room at the right for the grid's own bar, which the view knows nothing of.
    const auto margins = viewportMargins();
    const int room = bar_->sizeHint().width();
    // Set only when it differs, because new margins resize the viewport and can lead back here.
    if (margins.right() != room) setViewportMargins(margins.left(), margins.top(), room, margins.bottom());
    placeBar();
}

void TXGrid::placeBar() {
    const int room = bar_->sizeHint().width(), frame = frameWidth();
    // The bar sits inside the frame at the right edge: width 348, frame 1 and bar 17 put it at x
    // 330.
    bar_->setGeometry(width() - frame - room, frame, room, height() - 2 * frame);
    bar_->show();
}

// Gives the grid as many data rows as fit, at least one: a viewport 95 high with rows of 18 holds
// 5. An open grid is emptied, resized and filled again without closing its query.
void TXGrid::fitRows() {
    const int rowHeight = verticalHeader()->defaultSectionSize();
    const int fitting = std::max(1, viewport()->height() / rowHeight);
    if (fitting == RowCount() - FixedRows()) return;
    const bool wasActive = active_;
    if (wasActive) {
        // Must be set before setActive(false), which would otherwise close the query.
        refillOnly_ = true;
        setActive(false);
    }
    setRowCount(fitting + FixedRows());
    if (wasActive) {
        try {
            setActive(true);
        } catch (...) {
            // Left set, the flag would make later activations skip opening the query and
            // deactivations leave it open.
            refillOnly_ = false;
            throw;
        }
        refillOnly_ = false;
        // The refill began at the first record, so an integrated grid is brought back in line with
        // its source: the last page if it shows the last record, otherwise the first page read
        // anew.
        if (integrated_) OnSourceEvent(showLastRecord_ ? 4 : 1, false);
    }
}

} // namespace talvoren::ui
