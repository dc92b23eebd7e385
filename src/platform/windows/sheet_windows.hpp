#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A workbook as a spreadsheet view shows it and as a person edits it: plain values, no server types. The server
// implements it over its workbook (core/services/sheet_book.hpp). Rows and columns count from 1, sheets too.

namespace talvoren {

/// A range of cells, both corners held.
struct SheetArea {
    int row1 = 1;
    int col1 = 1;
    int row2 = 1;
    int col2 = 1;
    bool operator==(const SheetArea&) const = default;
};

struct SheetFontLook {
    std::string name = "Arial";
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const SheetFontLook&) const = default;
};

enum class SheetAlign : std::uint8_t { left, center, right };
enum class SheetVAlign : std::uint8_t { top, center, bottom };

/// What one cell shows: its text by its number format, and how.
struct SheetCellLook {
    std::string text;
    /// The general alignment already resolved: numbers to the right, texts to the left.
    SheetAlign align = SheetAlign::left;
    SheetVAlign vAlign = SheetVAlign::bottom;
    bool wrap = false;
    SheetFontLook font;
    /// 0xRRGGBB.
    std::optional<std::uint32_t> fill;
};

/// The book's switches of what a person may do in the view.
struct SheetPermissions {
    bool designer = true;
    /// Typing into cells, cutting and pasting.
    bool inCellEditing = true;
    /// Clearing cells with Delete, inserting and deleting rows and columns.
    bool deleting = true;
    /// Dragging the widths and heights in the headers.
    bool editHeaders = true;
};

class SheetBook {
public:
    virtual ~SheetBook() = default;

    virtual int sheetCount() const = 0;
    virtual int currentSheet() const = 0;
    virtual void setCurrentSheet(int sheet) = 0;
    virtual std::string sheetName(int sheet) const = 0;
    virtual int maxRow() const = 0;
    virtual int maxCol() const = 0;

    // The current sheet.
    virtual SheetCellLook cell(int row, int col) const = 0;
    /// What an editor opens with: the stored text, or the number without grouping.
    virtual std::string editText(int row, int col) const = 0;
    virtual SheetFontLook defaultFont() const = 0;
    virtual int colWidthTwips(int col) const = 0;
    virtual int rowHeightTwips(int row) const = 0;
    virtual int defaultRowHeightTwips() const = 0;
    virtual bool colHidden(int col) const = 0;
    virtual bool rowHidden(int row) const = 0;
    virtual int frozenRows() const = 0;
    virtual int frozenCols() const = 0;
    virtual int topRow() const = 0;
    virtual int leftCol() const = 0;
    /// The first row and column in view, as the person scrolls.
    virtual void setTopLeft(int row, int col) = 0;
    /// Percent, 10 to 400.
    virtual int viewScale() const = 0;

    virtual SheetArea selection() const = 0;
    virtual int activeRow() const = 0;
    virtual int activeCol() const = 0;
    /// The active cell stays where it is when it lies in the area, else goes to its first corner.
    virtual void select(const SheetArea& area, int activeRow, int activeCol) = 0;

    virtual SheetPermissions permissions() const = 0;

    // What a person does. Each refuses nothing: the view asks `permissions` first.
    /// A text that reads as a number in the book's format is a number; an empty text clears the value.
    virtual void type(int row, int col, const std::string& text) = 0;
    virtual void setColWidthTwips(int col1, int col2, int twips) = 0;
    virtual void setRowHeightTwips(int row1, int row2, int twips) = 0;
    /// Copies the selection into the book's own clipboard and gives it as the desktop takes it: the shown texts,
    /// tab-separated, a line for each row.
    virtual std::string copy() = 0;
    virtual std::string cut() = 0;
    /// At the active cell: the book's own clipboard while `text` is what its copy gave, else the text read as cells.
    virtual void paste(const std::string& text) = 0;
    /// Clears the values of the selection.
    virtual void clear() = 0;
    /// Rows or columns of the selection, moving the others.
    virtual void insertRows() = 0;
    virtual void deleteRows() = 0;
    virtual void insertCols() = 0;
    virtual void deleteCols() = 0;
};

} // namespace talvoren
