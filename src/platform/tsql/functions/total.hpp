#pragma once

#include "platform/tsql/values/decimal.hpp"
#include "platform/tsql/values/sql_type.hpp"

namespace talvoren::tsql {

/// The running state of SUM and AVG. Integers and decimals are added exactly; floats with their rounding errors
/// carried along. All zero bytes are an empty total, which is how SQLite hands it out.
class Total {
public:
    void add(const db::Value& number, SqlType type);
    /// Takes back what add() added, as a window moves on.
    void remove(const db::Value& number, SqlType type);
    /// What add() (`sign` 1) and remove() (-1) do with a float or an integer, which come most often and need no
    /// value made of them first.
    void countFloat(double number, SqlType type, int sign);
    void countInteger(std::int64_t number, SqlType type, int sign);
    /// Error 8115 if the units overflow. Inline, for SUM calls it for every row.
    void countDecimal(Decimal number, SqlType type, int sign) {
        type_ = type;
        count_ += sign;
        if (number.scale != type.scale) number = rescaledOrFail(number, type);
        if (__builtin_add_overflow(units_, sign * number.units, &units_)) fail(type);
    }
    /// Of what was counted; TypeKind::null before the first value.
    SqlType type() const { return type_; }
    /// NULL if nothing was added.
    db::Value sum() const;
    db::Value average() const;

private:
    /// Aligned as SQLite's memory is.
    __extension__ using Units [[gnu::aligned(8)]] = __int128;

    static Decimal rescaledOrFail(Decimal number, SqlType type);
    [[noreturn]] static void fail(SqlType type);
    /// `sign` is 1 to add and -1 to remove.
    void count(const db::Value& number, SqlType type, int sign);

    SqlType type_;
    std::int64_t count_ = 0;
    Units units_ = 0; ///< In the last decimal place of the type.
    double float_ = 0;
    double lost_ = 0;
};

} // namespace talvoren::tsql
