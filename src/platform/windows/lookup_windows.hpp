#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The lookup window over a table, as plain data: the server checks the names and runs the searches, the window shows
// the rows and gives back the value chosen.

namespace talvoren {

struct TableLookupColumn {
    std::string field;
    std::string caption;
    int fieldType = 0; ///< The class library's field type: how a search of the column reads what is typed.
};

struct TableLookupSheet {
    std::string table;
    /// The first is the key; "DISTINCT BELGE_NO" lists each key once.
    std::vector<TableLookupColumn> columns;
    /// A condition of the caller's, in the session's SQL, that every row shown meets; empty for none.
    std::string restriction;
    std::string caption;
    /// The column whose value is the answer.
    std::size_t answerColumn = 0;
};

/// The key column and up to four more, in the order the suite gives them: a further column without a field is left
/// out. `answer` counts the five from 0, the key; a column that is left out answers with the key.
inline void setLookupColumns(TableLookupSheet& sheet, std::array<TableLookupColumn, 5> columns, int answer) {
    sheet.columns.clear();
    sheet.answerColumn = 0;
    for (int position = 0; auto& column : columns) {
        if (position == 0 || column.field.find_first_not_of(' ') != std::string::npos) {
            if (position == answer) sheet.answerColumn = sheet.columns.size();
            sheet.columns.push_back(std::move(column));
        }
        ++position;
    }
}

struct TableLookupRows {
    std::vector<std::vector<std::string>> rows; ///< A text for each column of the sheet, as the session shows it.
    bool more = false;                          ///< Rows were left out: the search should be narrowed.
};

/// The server's searches for the lookup window while it is open.
class TableLookupDesk {
public:
    static constexpr std::size_t rowsShown = 500;

    virtual ~TableLookupDesk() = default;
    /// The rows whose `column` begins with `start` (for a number or a date column: is at least `start`), in the order
    /// of that column; all rows for an empty start. Raises for a start that is not of the column's kind.
    virtual TableLookupRows rows(std::size_t column, const std::string& start) = 0;
};

} // namespace talvoren
