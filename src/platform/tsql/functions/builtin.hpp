#pragma once

#include "platform/tsql/functions/sqlite_values.hpp"

namespace talvoren::tsql {

/// A function that needs neither catalogue nor session. A NULL among its arguments gives NULL.
struct Builtin {
    /// Of the arguments' types, after their conversion.
    using ResultRule = SqlType (*)(std::span<const SqlType>);

    std::string_view name;
    /// What each argument is converted to: t text, i int, f float, d datetime, n any number; s a text or binary,
    /// which is taken as it is, and nothing else; D a date with a time on SQL Server's day 0; p an integer constant,
    /// whose value stands in the size of its type; v a number or date as it is, which its type follows as one more
    /// argument; z a DATETIMEOFFSET; w a date and time, a text of seven digits of a second too. Those after a "|" may
    /// be left out.
    std::string_view parameters;
    ResultRule result;
    /// The result's type follows the arguments as one more.
    db::Value (*run)(const Arguments&);
    /// Called anew for each row even if its arguments are the same.
    bool varies = false;
    /// A NULL as the last argument is passed on, not taken for a NULL result.
    bool lastTakesNull = false;
};

template <SqlType type>
SqlType gives(std::span<const SqlType>) {
    return type;
}

/// Whether a Builtin was given the argument of this index.
inline bool given(const Arguments& arguments, std::size_t index) {
    return index + 1 < arguments.size();
}
inline SqlType resultType(const Arguments& arguments) {
    return arguments.type(arguments.size() - 1);
}
/// Whether a NULL among the arguments makes the result NULL.
bool givesNull(const Builtin& builtin, const Arguments& arguments);

std::span<const Builtin> textFunctions();
std::span<const Builtin> numberFunctions();
std::span<const Builtin> dateFunctions();

/// The number by which the date functions take a word such as "month" or "mm".
std::optional<int> findDatePart(std::string_view word);
/// TZOFFSET, which DATEPART and DATENAME take of a DATETIMEOFFSET, not of a DateTime.
bool isOffsetPart(int part);
/// Its minutes, or for DATENAME its text: "+03:00".
db::Value zonedOffset(std::string_view value, bool named);
/// Error 155 for a part that the function cannot step by, and 9810 for one that a value of the type does not have,
/// such as the hour of a date; without a type, only the first.
void requireDatePart(std::string_view function, int part, std::optional<SqlType> type);

} // namespace talvoren::tsql
