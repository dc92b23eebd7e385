#include "core/services/sheet_book.hpp"

#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "platform/sheets/sheet_files.hpp"

#include <algorithm>

namespace talvoren {
namespace {

using namespace sheets;

SheetFontLook lookOf(const CellFont& font) {
    return {
        .name = font.name, .points = font.size, .bold = font.bold, .italic = font.italic, .underline = font.underline};
}

class WorkbookView final : public SheetBook {
public:
    explicit WorkbookView(Workbook& book) : book_{book} {}

    int sheetCount() const override { return book_.NumSheets(); }
    int currentSheet() const override { return book_.Sheet(); }
    void setCurrentSheet(int sheet) override { book_.SetSheet(sheet); }
    std::string sheetName(int sheet) const override { return book_.SheetName(sheet); }
    int maxRow() const override { return book_.MaxRow(); }
    int maxCol() const override { return book_.MaxCol(); }

    SheetCellLook cell(int row, int col) const override {
        const auto format = book_.CellFormatRC(row, col);
        SheetCellLook look{.text = book_.DisplayTextRC(row, col),
                           .wrap = format.wrapText,
                           .font = lookOf(format.font),
                           .fill = format.fill};
        switch (format.hAlign) {
        case HAlign::General:
            look.align = book_.TypeRC(row, col) == CellType::Number ? SheetAlign::right : SheetAlign::left;
            break;
        case HAlign::Left: look.align = SheetAlign::left; break;
        case HAlign::Center: look.align = SheetAlign::center; break;
        case HAlign::Right: look.align = SheetAlign::right; break;
        }
        look.vAlign = format.vAlign == VAlign::Top      ? SheetVAlign::top
                      : format.vAlign == VAlign::Center ? SheetVAlign::center
                                                        : SheetVAlign::bottom;
        return look;
    }

    std::string editText(int row, int col) const override {
        const auto& value = book_.ValueRC(row, col);
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
        if (const auto* number = std::get_if<double>(&value)) return floatToText(*number, book_.formatSettings());
        return {};
    }

    SheetFontLook defaultFont() const override { return lookOf(book_.DefaultFont()); }
    int colWidthTwips(int col) const override { return book_.ColWidthTwips(col); }
    int rowHeightTwips(int row) const override { return book_.RowHeight(row); }
    int defaultRowHeightTwips() const override { return Workbook::DefaultRowHeight; }
    bool colHidden(int col) const override { return book_.ColHidden(col); }
    bool rowHidden(int row) const override { return book_.RowHidden(row); }
    int frozenRows() const override { return book_.FrozenRows(); }
    int frozenCols() const override { return book_.FrozenCols(); }
    int topRow() const override { return book_.TopRow(); }
    int leftCol() const override { return book_.LeftCol(); }
    void setTopLeft(int row, int col) override {
        book_.SetTopRow(row);
        book_.SetLeftCol(col);
    }

    int viewScale() const override { return book_.ViewScale(); }

    SheetArea selection() const override {
        const auto range = book_.Selection();
        return {range.row1, range.col1, range.row2, range.col2};
    }
    int activeRow() const override { return book_.Row(); }
    int activeCol() const override { return book_.Col(); }
    void select(const SheetArea& area, int activeRow, int activeCol) override {
        const CellRange range{std::min(area.row1, area.row2), std::min(area.col1, area.col2),
                              std::max(area.row1, area.row2), std::max(area.col1, area.col2)};
        if (range.contains(activeRow, activeCol)) book_.SetActiveCell(activeRow, activeCol);
        book_.SetSelection(range.row1, range.col1, range.row2, range.col2);
    }

    SheetPermissions permissions() const override {
        return {.designer = book_.AllowDesigner,
                .inCellEditing = book_.AllowInCellEditing,
                .deleting = book_.AllowDelete,
                .editHeaders = book_.AllowEditHeaders};
    }

    void type(int row, int col, const std::string& text) override {
        if (text.empty())
            book_.SetValueRC(row, col, {});
        else if (const auto number = files::readNumber(text, book_.formatSettings()))
            book_.SetNumberRC(row, col, *number);
        else
            book_.SetTextRC(row, col, text);
    }

    void setColWidthTwips(int col1, int col2, int twips) override { book_.SetColWidthTwips(col1, col2, twips); }
    void setRowHeightTwips(int row1, int row2, int twips) override { book_.SetRowHeight(row1, row2, twips); }

    std::string copy() override {
        book_.EditCopy();
        copied_ = files::tabText(book_, book_.Selection());
        return copied_;
    }

    std::string cut() override {
        auto text = copy();
        book_.EditClear(ClearKind::All);
        return text;
    }

    void paste(const std::string& text) override {
        if (!copied_.empty() && text == copied_) return book_.EditPaste();
        int row = book_.Row();
        auto lines = split(text, "\n");
        if (!lines.empty() && lines.back().empty()) lines.pop_back();
        for (const auto& line : lines) {
            if (row > MaxSheetRows) break;
            std::string_view fields = line;
            if (!fields.empty() && fields.back() == '\r') fields.remove_suffix(1);
            int col = book_.Col();
            for (const auto& field : split(fields, "\t")) {
                if (col > MaxSheetCols) break;
                type(row, col++, std::string{field});
            }
            ++row;
        }
    }

    void clear() override { book_.EditClear(ClearKind::Contents); }

    void insertRows() override { shift(&Workbook::InsertRange, ShiftKind::Rows); }
    void deleteRows() override { shift(&Workbook::DeleteRange, ShiftKind::Rows); }
    void insertCols() override { shift(&Workbook::InsertRange, ShiftKind::Cols); }
    void deleteCols() override { shift(&Workbook::DeleteRange, ShiftKind::Cols); }

    Workbook& workbook() const { return book_; }

private:
    void shift(void (Workbook::*edit)(int, int, int, int, ShiftKind), ShiftKind kind) {
        const auto range = book_.Selection();
        (book_.*edit)(range.row1, range.col1, range.row2, range.col2, kind);
    }

    Workbook& book_;
    /// What the last copy gave the desktop: a paste of the same text takes the book's own clipboard, formats and all.
    std::string copied_;
};

} // namespace

std::unique_ptr<SheetBook> sheetBook(sheets::Workbook& book) {
    return std::make_unique<WorkbookView>(book);
}

sheets::Workbook* workbookOf(SheetBook& view) {
    auto* ours = dynamic_cast<WorkbookView*>(&view);
    return ours != nullptr ? &ours->workbook() : nullptr;
}

} // namespace talvoren
