#pragma once

#include "platform/sheets/workbook.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <freexl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// A sheet's rows as short texts, so that a test compares a report with the rows a person would read in it.
namespace talvoren::test {

/// A row's first columns as their texts: numbers in their shortest form, cells parted by "|", the empty ones at the
/// end left out.
inline std::string rowText(const sheets::Workbook& book, int row, int columns) {
    std::vector<std::string> cells;
    for (int column = 1; column <= columns; ++column) {
        const auto type = book.TypeRC(row, column);
        cells.push_back(type == sheets::CellType::Number ? fmt::format("{}", book.NumberRC(row, column))
                                                         : book.TextRC(row, column));
    }
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    return fmt::format("{}", fmt::join(cells, "|"));
}

/// A whole row, as above.
inline std::string rowText(const sheets::Workbook& book, int row) {
    return rowText(book, row, book.LastCol());
}

/// Rows from..to of the book, each as rowText gives it.
inline std::vector<std::string> rowTexts(const sheets::Workbook& book, int from, int to) {
    std::vector<std::string> rows;
    for (int row = from; row <= to; ++row) rows.push_back(rowText(book, row));
    return rows;
}

inline std::vector<std::string> rowTexts(const sheets::Workbook& book) {
    return rowTexts(book, 1, book.LastRow());
}

/// The rows of an Excel file's first sheet as libfreexl reads them, in rowText's form: what another program would
/// read in the file. A file it cannot open gives the one row "not an Excel workbook".
inline std::vector<std::string> freeXlRows(const std::filesystem::path& file) {
    const void* handle = nullptr;
    if (freexl_open(file.c_str(), &handle) != FREEXL_OK) return {"not an Excel workbook"};
    EXPECT_EQ(freexl_select_active_worksheet(handle, 0), FREEXL_OK);
    unsigned int rows = 0;
    unsigned short columns = 0;
    freexl_worksheet_dimensions(handle, &rows, &columns);
    std::vector<std::string> texts;
    for (unsigned row = 0; row < rows; ++row) {
        std::vector<std::string> cells;
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value;
            freexl_get_cell_value(handle, row, column, &value);
            if (value.type == FREEXL_CELL_SST_TEXT || value.type == FREEXL_CELL_TEXT)
                cells.emplace_back(value.value.text_value);
            else if (value.type == FREEXL_CELL_DOUBLE)
                cells.push_back(fmt::format("{}", value.value.double_value));
            else if (value.type == FREEXL_CELL_INT)
                cells.push_back(fmt::format("{}", value.value.int_value));
            else
                cells.emplace_back();
        }
        while (!cells.empty() && cells.back().empty()) cells.pop_back();
        texts.push_back(fmt::format("{}", fmt::join(cells, "|")));
    }
    freexl_close(handle);
    return texts;
}

} // namespace talvoren::test
