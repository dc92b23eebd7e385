#pragma once

#include "platform/tsql/values/sql_type.hpp"

namespace talvoren::tsql {

enum class Conversion {
    implicit,   ///< Between operands, and into a variable or an argument. Text that is too long is cut.
    assignment, ///< Into a column. Text that is too long is an error, unless only blanks are lost.
    cast        ///< CAST and CONVERT. Text that is too long is cut.
};

/// CONVERT without a style.
inline constexpr int defaultStyle = -1;

/// Raises the error that SQL Server gives, before it runs anything, for two types that don't convert in this way.
void requireConvertible(SqlType from, SqlType to, Conversion how);
/// Whether every value of `from` is a value of `to` as it stands.
bool fitsUnchanged(SqlType from, SqlType to);

/// A text that a VARCHAR of that size holds as it stands, whatever its type: no conversion changes it.
bool isShortText(const db::Value& value, SqlType to);
/// NULL stays NULL; a value that the type cannot hold is a db::Error. CHAR and BINARY are filled to their size.
db::Value convert(db::Value value, SqlType from, SqlType to, Conversion how = Conversion::implicit,
                  int style = defaultStyle);

/// Money may be written with its currency's sign, before or behind a minus, and with commas between thousands; a sign,
/// a point or a comma alone is zero. Nothing if the text is no money.
std::optional<double> tryParseMoney(std::string_view text);

/// The column that an assignment writes.
struct ColumnName {
    std::string table;
    std::string column;

    bool operator==(const ColumnName&) const = default;
};

/// Conversion::assignment into that column. Text that is too long is the error that names the column, as SQL Server's
/// since 2019 does, and its type, so that the writer learns the width.
db::Value assign(db::Value value, SqlType from, SqlType to, const ColumnName& into);

} // namespace talvoren::tsql
