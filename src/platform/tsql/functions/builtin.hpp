#pragma once

#include "platform/tsql/functions/sqlite_values.hpp"

namespace talvoren::tsql {

/// A function that needs neither catalogue nor session. A NULL among its arguments gives NULL.
struct Builtin {
    /// Of the arguments' types, after their conversion.
    using ResultRule = SqlType (*)(std::span<const SqlType>);

    std::string_view name;
    /// What each argument is converted to: t text, i int, f float, d datetime, n any number.
    /// Those after a "|" may be left out.
    std::string_view parameters;
    ResultRule result;
    /// The result's type follows the arguments as one more.
    db::Value (*run)(const Arguments&);
    /// Called anew for each row even if its arguments are the same.
    bool varies = false;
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

std::span<const Builtin> textFunctions();
std::span<const Builtin> numberFunctions();
std::span<const Builtin> dateFunctions();

/// The number by which the date functions take a word such as "month" or "mm".
std::optional<int> findDatePart(std::string_view word);

} // namespace talvoren::tsql
