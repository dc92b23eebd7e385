#pragma once

#include "core/sql/field_type.hpp"
#include "platform/sheets/workbook.hpp"

// What the report wizard's sheet writer asks of a column's type, how it marks a heading, and its messages.

namespace talvoren::wizard_cells {

/// The run's own messages.
enum WorkerMessage {
    preparing = -834,
    recordCount = -1260,
};

inline bool isNumeric(TFieldType type) {
    switch (type) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftLargeint:
    case TFieldType::ftAutoInc: return true;
    default: return false;
    }
}

inline bool isText(TFieldType type) {
    return type == TFieldType::ftString || type == TFieldType::ftTime;
}

inline bool isDate(TFieldType type) {
    return type == TFieldType::ftDate || type == TFieldType::ftDateTime;
}

inline bool isMultiLine(TFieldType type) {
    return type == TFieldType::ftBlob || type == TFieldType::ftMemo;
}

inline void markBold(sheets::Workbook& book, int row1, int column1, int row2, int column2) {
    book.SetSelection(row1, column1, row2, column2);
    book.SetFontBold(true);
}

} // namespace talvoren::wizard_cells
