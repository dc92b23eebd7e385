#pragma once

#include "platform/tsql/values/sql_type.hpp"

#include <span>

struct sqlite3_context;
struct sqlite3_value;

namespace talvoren::tsql {

/// What SQLite holds, as a value of the family; Family::null takes it as it is stored.
db::Value fromSqlite(sqlite3_value* value, Family family);
/// Makes a copy of the value the result of an SQLite function or virtual column.
void setResult(sqlite3_context* context, const db::Value& value);

/// The arguments of an SQLite function, counted from 0.
class Arguments {
public:
    explicit Arguments(std::span<sqlite3_value*> values) : values_{values} {}

    std::size_t size() const { return values_.size(); }
    bool anyNull() const;
    bool isNull(std::size_t index) const;

    db::Value value(std::size_t index, Family family) const { return fromSqlite(at(index), family); }
    std::int64_t integer(std::size_t index) const;
    /// An argument that was converted to INT.
    int count(std::size_t index) const { return static_cast<int>(integer(index)); }
    double number(std::size_t index) const;
    /// Valid until the function returns.
    std::string_view text(std::size_t index) const;
    /// A date, which the date functions take in ticks whatever its type.
    std::int64_t ticks(std::size_t index) const { return integer(index); }
    /// An argument that holds SqlType::code().
    SqlType type(std::size_t index) const { return SqlType::fromCode(integer(index)); }

private:
    sqlite3_value* at(std::size_t index) const;

    std::span<sqlite3_value*> values_;
};

} // namespace talvoren::tsql
