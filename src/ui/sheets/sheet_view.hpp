#pragma once

#include "platform/windows/sheet_windows.hpp"
#include "ui/forms/class_names.hpp"

#include <QAbstractTableModel>
#include <QTabBar>
#include <QTableView>
#include <array>
#include <functional>
#include <memory>

namespace talvoren::ui {

/// The current sheet of a book as a table: 16,384 rows by 256 columns, of which only the cells in view are read.
class SheetModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit SheetModel(SheetBook& book, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// Percent, as the book's view scale: fonts grow with it.
    void setScale(int percent) { scale_ = percent; }
    /// The book changed beyond the view's own edits.
    void reload();
    /// "A".."IV".
    static QString columnName(int col);

private:
    const SheetCellLook& look(int row, int col) const;

    SheetBook& book_;
    int scale_ = 100;
    // A cell is asked for each of its roles in turn while it is drawn.
    mutable int cachedRow_ = 0;
    mutable int cachedCol_ = 0;
    mutable SheetCellLook cached_;
};

/// The spreadsheet control a report form places (`RaporBook`): the book's current sheet with column letters and row
/// numbers, its fonts, alignment, fill, widths, heights, hidden rows and columns and frozen panes, and tabs for its
/// sheets when it has several. What a person does goes to the book only where its switches allow: typing, cutting and
/// pasting with in-cell editing, Delete and inserting or deleting rows and columns (Ctrl++ and Ctrl+-) with deleting,
/// dragging sizes with header editing. Copying is always allowed. Ctrl+C, Ctrl+X and Ctrl+V go through the desktop's
/// clipboard; the wheel moves the top row by a tenth of its delta, as report forms do.
class TSheetView final : public QWidget {
    Q_OBJECT
    TALVOREN_CLASS_BASE("TF1Book_5,TOleControl")
    Q_PROPERTY(int TopRow READ TopRow WRITE SetTopRow)

public:
    explicit TSheetView(QWidget* parent = nullptr);
    ~TSheetView() override;

    /// Shows the book; the view keeps it.
    void setBook(std::unique_ptr<SheetBook> book);
    SheetBook* book() const { return book_.get(); }
    /// Reads the book again after the server wrote into it.
    void refresh();
    /// Reads it again once the events waiting now have run: a script writes many cells in one call.
    void refreshSoon();

    int TopRow() const;
    void SetTopRow(int row);

    /// What the keys do, for the forms' menus: each checks the book's switches.
    void copy();
    void cut();
    void paste();
    void clearCells();

    QTableView& table() const;
    QTabBar& tabs() const { return *tabs_; }
    SheetModel* model() const { return model_.get(); }

private:
    class Table;
    class Pane;
    friend class Table;

    void applySizes();
    void placePanes();
    void bookSelection();
    void viewSelection();
    void scrolled();
    void columnResized(int col, int oldSize, int newSize);
    void rowResized(int row, int oldSize, int newSize);
    bool key(QKeyEvent& event);
    /// Runs an edit of the book and shows what it changed, or its failure on the form.
    void edit(const std::function<void()>& action);
    int pixels(int twips) const;
    int twips(int pixels) const;

    std::unique_ptr<SheetBook> book_;
    std::unique_ptr<SheetModel> model_;
    Table* table_;
    QTabBar* tabs_;
    /// The frozen rows, the frozen columns and their corner, laid over the table.
    std::array<Pane*, 3> panes_{};
    int scale_ = 100;
    /// Sizes set from the book are not a person's drag.
    bool applying_ = false;
    bool refreshWanted_ = false;
};

} // namespace talvoren::ui
