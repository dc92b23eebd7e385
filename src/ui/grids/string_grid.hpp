#pragma once

#include "ui/controls/typed_edit.hpp"
#include "ui/forms/class_names.hpp"

#include <QAbstractTableModel>
#include <QColor>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace talvoren::ui {

class TBasisKavForm;
class TStrGrid;

/// How one column of a string grid looks and behaves. Grid column c has definition c minus the fixed columns.
class TStrColumn : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE setTitle)
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(bool ColVisible READ ColVisible WRITE setColVisible)
    Q_PROPERTY(bool ColEnabled READ ColEnabled WRITE setColEnabled)
    Q_PROPERTY(bool ColMaxWidth MEMBER colMaxWidth_)
    Q_PROPERTY(QString DataField MEMBER dataField_)
    Q_PROPERTY(QString EditMask MEMBER editMask_)
    Q_PROPERTY(int Alignment MEMBER alignment_)
    Q_PROPERTY(QColor Color MEMBER color_)
    Q_PROPERTY(bool DrawGradient MEMBER drawGradient_)
    Q_PROPERTY(bool DrawOddColor MEMBER drawOddColor_)

public:
    TStrColumn(TStrGrid& grid, int index);

    int Index() const { return index_; }
    QString Title() const { return title_; }
    /// "#N" is message N, without its accelerator.
    void setTitle(const QString& title);
    /// -1 while the column is hidden.
    int Width() const { return colVisible_ ? width_ : -1; }
    void setWidth(int width);
    bool ColVisible() const { return colVisible_; }
    void setColVisible(bool visible);
    bool ColEnabled() const { return colEnabled_; }
    void setColEnabled(bool enabled);
    TAlignment alignment() const { return static_cast<TAlignment>(alignment_); }
    void setAlignment(TAlignment alignment) { alignment_ = static_cast<int>(alignment); }
    QColor color() const { return color_; }
    void setColor(const QColor& color) { color_ = color; }
    QString dataField() const { return dataField_; }
    void setDataField(const QString& field) { dataField_ = field; }
    bool colMaxWidth() const { return colMaxWidth_; }
    void setColMaxWidth(bool fit) { colMaxWidth_ = fit; }
    TNDSType NDSType() const { return ndsType_; }
    void setNDSType(TNDSType kind) { ndsType_ = kind; }
    /// What the grid's form gave when the grid was loaded.
    int ndsDecimalType() const { return ndsDecimalType_; }
    std::optional<std::array<std::int16_t, 9>> ndsDecimals() const { return ndsDecimals_; }
    void setNds(int decimalType, std::optional<std::array<std::int16_t, 9>> decimals);
    /// Copies everything but the field and whether the column may be entered.
    void Assign(const TStrColumn& other);

private:
    TStrGrid& grid_;
    int index_;
    QString title_;
    int width_;
    bool colVisible_ = true;
    bool colEnabled_ = true;
    bool colMaxWidth_ = false;
    QString dataField_;
    QString editMask_;
    int alignment_ = 0;
    QColor color_;
    TNDSType ndsType_ = TNDSType::ndstNone;
    bool drawGradient_ = false;
    bool drawOddColor_ = true;
    int ndsDecimalType_ = 0;
    std::optional<std::array<std::int16_t, 9>> ndsDecimals_;
};

/// The cells of a string grid, row 0 and column 0 among them; the fixed ones are the view's headers.
class StrGridCells final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit StrGridCells(TStrGrid& grid) : grid_{grid} {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    void resize(int columns, int rows);
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    void changedLook() { emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1)); }

private:
    TStrGrid& grid_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<QString> cells_; ///< Row by row.
};

/// The column definitions of a grid, as one collection.
class TStrColumns {
public:
    explicit TStrColumns(TStrGrid& grid) : grid_{grid} {}

    int Count() const;
    TStrColumn& Items(int index) const;
    TStrColumn& Add();
    /// As many definitions as the other has, each copied from its own.
    void Assign(const TStrColumns& other);

private:
    TStrGrid& grid_;
};

/// The system's string grid, base of the query grid and of the composite grid: column definitions with their titles,
/// colours, alignment and visibility, tinted alternate rows, marked rows, keys that skip the columns that cannot be
/// entered, copying of the current cell, and a search box over a column. Cells are addressed (column, row) from the
/// top left fixed cell, as in the class library.
class TStrGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(QString Name READ objectName WRITE setObjectName)
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    Q_PROPERTY(int ColCount READ ColCount WRITE setColCount)
    Q_PROPERTY(int RowCount READ RowCount WRITE setRowCount)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE setFixedCols)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE setFixedRows)
    Q_PROPERTY(int Col READ Col WRITE setCol)
    Q_PROPERTY(int Row READ Row WRITE setRow)
    Q_PROPERTY(QString Text READ Text)
    Q_PROPERTY(QColor SelectedRowColor MEMBER selectedRowColor_)
    Q_PROPERTY(QColor OddRowColor MEMBER oddRowColor_)
    Q_PROPERTY(QColor TitleColor MEMBER titleColor_)

public:
    explicit TStrGrid(QWidget* parent = nullptr);
    ~TStrGrid() override;

    int Tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int ColCount() const { return cells_.columns(); }
    void setColCount(int count);
    int RowCount() const { return cells_.rows(); }
    void setRowCount(int count);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int count);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int count);
    int Col() const;
    void setCol(int column);
    int Row() const;
    void setRow(int row);
    QString Cells(int column, int row) const { return cells_.cell(column, row); }
    /// A column that fits its texts widens, up to 85 % of the grid.
    void setCells(int column, int row, const QString& text);
    /// The current cell's text; empty for a fixed cell.
    QString Text() const;
    int defaultColumnWidth() const { return defaultColumnWidth_; }
    int ColWidths(int column) const;
    void setColWidths(int column, int width);

    /// Appends a column definition titled "Column" and its index.
    TStrColumn& addColumn();
    int columnDefinitions() const { return int(columns_.size()); }
    TStrColumn& StrColumns(int index) const { return *columns_.at(static_cast<std::size_t>(index)); }
    TStrColumns StrColumns() { return TStrColumns{*this}; }
    /// The definition of a grid column, or null.
    TStrColumn* columnOf(int gridColumn) const;
    /// Whether the person may enter the cell: its column is enabled and shown.
    bool canSelect(int column, int row) const;

    /// The row's non-empty cells from column 1 on; empty for row 0.
    QString RowKey(int row) const;
    /// Rows whose key is in the list show their text in SelectedRowColor.
    QStringList& MarkedRows() { return markedRows_; }
    void markedRowsChanged() { cells_.changedLook(); }

    /// Opens the search box over the column; leaving it makes the first row whose cell equals its text current.
    void showSearchBox(int column);
    TKavEdit& searchBox() const { return *searchBox_; }
    /// Called for the send-to items (1 Excel, 2 Word, 3 Calculator, 4 Writer). The office-export library is a sibling
    /// of the suite; without it nothing is sent.
    virtual void SendToOffice(int tag);
    /// A cell's text in its rectangle by the alignment; a text with a line break as two lines, the part before it in
    /// the upper half of the cell and the part after it in the lower.
    void WriteCellText(QPainter& painter, const QRect& cell, const QString& text, Qt::Alignment alignment);
    /// Captions the send-to menu again, after a change of language.
    void MenuBasligiAta();
    QMenu& sendToMenu() const { return *sendTo_; }
    /// ">>", or "<<" in a right-to-left grid: the mark of the current record in the query grid.
    QString IndicatorText() const;
    /// Switches the grid's painting off and on, for a change of many cells.
    void SetDrawingEnabled(bool enabled);
    /// Message 1101: the form's security shows or hides a column and lets it be entered or not.
    void setColumnSecurity(int definition, bool visible, bool enabled);

    QColor cellBackground(int column, int row) const;
    QColor cellForeground(int column, int row) const;
    Qt::Alignment cellAlignment(int column) const;

signals:
    void OnDblClick(talvoren::ui::TStrGrid* sender);
    /// Before a cell's text is written, with its colours and font chosen; a handler may change them.
    void OnChangeCanvas(QStyleOptionViewItem* canvas, int column, int row);
    /// After the cell was painted.
    void OnChangeCanvasRect(QPainter* canvas, QRect rectangle, int column, int row);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    virtual void SearchBoxExit();
    /// A double click, or Space: descendants act before the event.
    virtual void DblClick() { emit OnDblClick(this); }

private:
    friend class TStrColumn;
    friend class TStrColumns;
    void columnChanged(const TStrColumn& column);
    void fitColumn(int column, const QString& text);
    QModelIndex indexOf(int column, int row) const;

    void loaded();

    StrGridCells cells_;
    int tag_ = 0;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColumnWidth_ = 64;
    QColor selectedRowColor_{Qt::red};
    QColor oddRowColor_;
    QColor titleColor_;
    QStringList markedRows_;
    std::vector<std::unique_ptr<TStrColumn>> columns_;
    TKavEdit* searchBox_;
    QMenu* popup_;
    QMenu* sendTo_;
    QAction* chartItem_;
    bool loaded_ = false;
};

/// Draws a chart of the grid through the chart library.
void ChartHazirlaGriddan(TBasisKavForm& form, TStrGrid& grid);

} // namespace talvoren::ui
