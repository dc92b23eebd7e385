#pragma once

#include "platform/windows/grid_dataset.hpp"
#include "ui/grids/string_grid.hpp"

#include <QRect>
#include <QScrollBar>
#include <memory>
#include <vector>

namespace talvoren::ui {

/// A browse grid over a query that never loads the whole result: it keeps as many rows as fit, fills them from its
/// own query and moves that query's cursor as the person scrolls. It can follow a source query: the grid then runs
/// its query with the source's connection, marks the row of the source's current record with the indicator, puts the
/// source on a row that is double clicked, searches the table from a column header, and follows the source's opens
/// and moves.
///
/// The own query's cursor always stands just before the window's first record (the cursor is above) or just after its
/// last. Each row keeps the key of the record it shows, one value for each key field of the source, so that a record
/// is found again by its values and never by a text they were joined into.
class TXGrid : public TStrGrid {
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE setActive)
    Q_PROPERTY(QStringList SQL READ SQL WRITE setSQL)
    Q_PROPERTY(bool IntegratedWithQuery MEMBER integrated_)
    Q_PROPERTY(bool ShowLastRecord MEMBER showLastRecord_)
    Q_PROPERTY(bool WMSizeEnabled MEMBER wmSizeEnabled_)

public:
    /// The operations of `ScrollWindow`, numbered as the suite's are.
    enum class Scroll { lineUp = 0, lineDown, pageUp, pageDown, firstPage, lastPage, fromCurrent };
    static constexpr int barTop = 0, barMiddle = 500, barBottom = 1000;

    explicit TXGrid(QWidget* parent = nullptr);
    ~TXGrid() override;

    bool Active() const { return active_; }
    /// Opens the own query and shows the first page; raises "XGrid - Open" with the database's error.
    void setActive(bool active);
    QStringList SQL() const { return sql_; }
    /// Another text deactivates the grid.
    void setSQL(const QStringList& lines);
    /// The query that the grid follows, which must outlive it; none forgets the one it had.
    void setSourceQuery(std::unique_ptr<GridDataset> source);
    GridDataset* sourceQuery() const { return sourceObject_; }
    /// A script's query object: the grid scrolls over a clone of it and follows it.
    void SetExternalQuery(std::shared_ptr<GridDataset> external);
    /// The query the window scrolls over; null before the grid was first loaded or activated.
    GridDataset* gridQuery() const { return gridObject_; }

    void ScrollWindow(Scroll operation);
    /// What the source did: 1 first, 2 next, 3 prior, 4 last; `byKey` when a key search found the row.
    void OnSourceEvent(int code, bool byKey);
    /// The row that shows the source's current record, marked with the indicator; -1 when none does.
    int MarkSourceRecord();
    /// Shows the window from the source's current record.
    void LocateSourceRecord();
    void WriteRow(int row);
    void HeaderSearch();

    int windowRows() const { return windowRows_; }
    bool scrollingEnabled() const { return scrollingEnabled_; }
    QScrollBar& verticalBar() const { return *bar_; }
    /// The values of the source's key fields for the record a row shows.
    const std::vector<QString>& rowKey(int row) const;

signals:
    void OnWriteData(int row);
    void OnAfterScroll();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    void SearchBoxExit() override { HeaderSearch(); }
    void DblClick() override;

private:
    enum class Source { none, component, external };

    void loaded();
    void BuildQueryObjects();
    void activate();
    void deactivate();
    void scroll(Scroll operation);
    void lineUp();
    void lineDown();
    void forwardFill(Scroll operation);
    void backwardFill();
    void moveRows(int step);
    void clearRow(int row);
    void SetIndicatorRow(int row);
    void KeepColumnVisible();
    std::vector<QString> sourceKey() const;
    QString cellText(const TStrColumn* column, const GridField& field) const;
    void headerClicked(int x);
    void toggleMaximised();
    void fitRows();
    void placeBar();
    void barMoved(int action);
    void thumbReleased();
    void showNotFound();
    std::vector<QString>& keyOf(int row);

    QStringList sql_;
    std::unique_ptr<GridDataset> ownQuery_;
    std::unique_ptr<GridDataset> externalClone_;
    std::unique_ptr<GridDataset> source_;   ///< Set through SourceQuery.
    std::shared_ptr<GridDataset> external_; ///< Set by a script.
    GridDataset* gridObject_ = nullptr;
    GridDataset* sourceObject_ = nullptr;
    Source mode_ = Source::none;
    std::vector<std::vector<QString>> rowKeys_;
    QScrollBar* bar_;
    int windowRows_ = 0;
    int indicatorWidth_ = 16;
    bool indicatorSized_ = false;
    bool cursorAbove_ = false;
    bool scrollingEnabled_ = true;
    bool refillOnly_ = false;
    bool active_ = false;
    bool activeAtLoad_ = false;
    bool noSourceAtLoad_ = true;
    bool loaded_ = false;
    bool integrated_ = true;
    bool showLastRecord_ = false;
    bool wmSizeEnabled_ = true;
    bool maximised_ = false;
    QRect savedBounds_;
    static inline int gridsMade_ = 0;
    int number_ = ++gridsMade_;
};

} // namespace talvoren::ui
