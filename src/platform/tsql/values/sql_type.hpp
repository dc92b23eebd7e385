#pragma once

#include "platform/db/result_set.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace talvoren::tsql {

/// The name by which every handle knows the default collation; sqliteCollation() names the others.
inline constexpr const char* collationName = "tsql";
/// The collation of a column that keeps its decimals as text, which orders them by their numbers.
inline constexpr const char* decimalCollationName = "tsql_decimal";

/// How firmly a text holds its collation, in SQL Server's precedence: a COLLATE clause over a column over anything
/// else. Two columns of different collations give a text that has none, which cannot be compared (error 468).
enum class Coercion : std::uint8_t { byDefault, implicit, explicitly, conflict };

/// In rising precedence: where two types meet, the earlier is converted to the later.
enum class TypeKind : std::uint8_t {
    null, ///< Of the bare word NULL; it takes any other type.
    binary,
    varBinary,
    character,
    varChar,
    nChar,
    nVarChar,
    uniqueIdentifier,
    image,
    text,
    nText,
    bit,
    tinyInt,
    smallInt,
    integer,
    bigInt,
    smallMoney,
    money,
    decimal,
    real,
    floating,
    time,
    date,
    smallDateTime,
    dateTime,
    dateTime2,
    dateTimeOffset
};
inline constexpr TypeKind lastTypeKind = TypeKind::dateTimeOffset;

/// Which alternative of db::Value holds a type. SQLite stores them as INTEGER, REAL (a decimal rounded to its scale, or
/// an INTEGER where it is a whole number beyond a double's digits), INTEGER milliseconds since DateTime's day 0 (a
/// DateTime), TEXT and BLOB. TIME and DATETIME2 are INTEGER ticks of 100 ns since that day, an int64 in db::Value,
/// but for a column of an earlier file, which holds milliseconds. A time of day lies on day 0. A date and time with
/// its offset from UTC is the text "2024-01-31 13:05:09.0000000 +03:00", whose digits of a second are its type's.
enum class Family : std::uint8_t { null, integer, decimal, floating, dateTime, text, binary, zoned, ticks };

struct SqlType {
    /// The scale of a TIME or DATETIME2 column of an earlier file, whose values are milliseconds, as a DATETIME's are.
    static constexpr int milliseconds = 1;
    /// The size of VARCHAR(MAX) and its kin.
    static constexpr int unlimited = -1;
    /// The bytes that such a value may hold, so that no statement uses up the memory.
    static constexpr int longestValue = 100'000'000;
    static constexpr int maxPrecision = 38;

    TypeKind kind = TypeKind::null;
    int size = 0;  ///< Characters of a text, bytes of a binary, digits of a decimal or of a second's fraction; else 0.
    int scale = 0; ///< Decimals of a decimal; SqlType::milliseconds or 0 of a TIME or DATETIME2.
    /// Of a text, and of an integer that a function of texts gives: its number in knownCollations().
    std::uint8_t collation = 0;
    Coercion coercion = Coercion::byDefault;
    std::uint8_t clash = 0; ///< The second collation of a conflict.
    /// Of a decimal column of a table made now that a double cannot hold (storedForm), and of its values on their way
    /// to it or from it: SQLite holds whole units of the scale, 1234567890123456.78 as 123456789012345678.
    bool inUnits = false;

    /// The collation is no part of the type.
    bool operator==(const SqlType& other) const {
        return kind == other.kind && size == other.size && scale == other.scale && inUnits == other.inUnits;
    }

    Family family() const {
        if (kind == TypeKind::dateTimeOffset) return Family::zoned;
        if ((kind == TypeKind::time || kind == TypeKind::dateTime2) && scale != milliseconds) return Family::ticks;
        if (kind >= TypeKind::time) return Family::dateTime;
        if (kind >= TypeKind::real) return Family::floating;
        if (kind >= TypeKind::smallMoney) return Family::decimal;
        if (kind >= TypeKind::bit) return Family::integer;
        if (kind >= TypeKind::character && kind != TypeKind::image) return Family::text;
        return kind == TypeKind::null ? Family::null : Family::binary;
    }
    bool isText() const { return family() == Family::text; }
    bool isInteger() const { return family() == Family::integer; }
    bool isNumber() const { return kind >= TypeKind::bit && kind <= TypeKind::floating; }
    /// Of Family::dateTime or Family::ticks.
    bool isDateTime() const { return kind >= TypeKind::time && kind != TypeKind::dateTimeOffset; }
    bool isZoned() const { return kind == TypeKind::dateTimeOffset; }
    /// TIME, DATETIME2, DATETIMEOFFSET: declared with the digits of a second's fraction.
    bool hasFraction() const { return kind == TypeKind::time || kind >= TypeKind::dateTime2; }
    /// "varchar"
    std::string_view name() const;
    /// "varchar(15)", "decimal(28,8)", "int"
    std::string declaration() const;

    /// Of the families that keep a collation in code().
    bool hasCollation() const { return isText() || isInteger(); }
    /// As a column of a table gives it: its collation outranks that of a constant or variable.
    SqlType ofColumn() const { return isText() ? collated(collation, Coercion::implicit) : *this; }
    SqlType collated(std::uint8_t number, Coercion how) const {
        auto type = *this;
        type.collation = number;
        type.coercion = how;
        return type;
    }

    /// All of it but the coercion in one number, to store or to hand to an SQLite function.
    std::int64_t code() const;
    static SqlType fromCode(std::int64_t code);
    /// As a table's column is stored in the catalogue, where a TIME or DATETIME2 of ticks has a mark that those of
    /// earlier files lack.
    std::int64_t columnCode() const;
    static SqlType fromColumnCode(std::int64_t code);
};

inline constexpr SqlType bitType{TypeKind::bit};
inline constexpr SqlType intType{TypeKind::integer};
inline constexpr SqlType bigIntType{TypeKind::bigInt};
inline constexpr SqlType floatType{TypeKind::floating};
inline constexpr SqlType moneyType{TypeKind::money, 19, 4};
inline constexpr SqlType dateTimeType{TypeKind::dateTime};
constexpr SqlType varCharType(int size = SqlType::unlimited) {
    return {TypeKind::varChar, size};
}
constexpr SqlType decimalType(int precision, int scale) {
    return {TypeKind::decimal, precision, scale};
}

/// A text or binary without a size has 1 in a declaration and 30 in CAST and CONVERT.
enum class TypeUse { declaration, cast };

/// A built-in type by its name in any case, or nothing. A size or scale that the type cannot have is an error.
std::optional<SqlType> findType(std::string_view name, std::optional<int> size = {}, std::optional<int> scale = {},
                                TypeUse use = TypeUse::declaration);
/// The type that a parameter's value brings with it.
SqlType typeOf(const db::Value& value);
/// Before a text or binary value of that many bytes is made.
void requireRoom(std::size_t bytes);
/// The type that holds both, as for a comparison, CASE, COALESCE or UNION, with the collation that wins.
SqlType commonType(SqlType a, SqlType b);
/// Error 468 for a text without a collation, where `operation` needs one: "equal to", "ORDER BY", "UNION".
void requireCollation(SqlType type, std::string_view operation);
/// An integer or money type as the decimal that holds it.
SqlType asDecimal(SqlType type);

db::Column toColumn(std::string name, SqlType type, bool nullable = true, bool identity = false);
/// Whether a column of the type keeps its decimals as their text: one whose values may need more digits than an
/// integer holds.
bool keepsDecimalText(SqlType type);
/// The type of a column made now of a declared type: a decimal of 16 to 18 digits with a fraction, which a double
/// cannot hold and a text would make slow to add up, keeps its units. Columns of earlier files hold doubles.
SqlType storedForm(SqlType declared);
/// Of a value of a column of units: the decimal that it stands for.
inline SqlType withoutUnits(SqlType type) {
    type.inUnits = false;
    return type;
}
/// What follows a column's name in SQLite's CREATE TABLE: "INTEGER", "TEXT COLLATE tsql".
std::string storageDeclaration(SqlType type);

/// A type as the system views show it.
struct SystemType {
    int id = 0;     ///< xtype and system_type_id
    int length = 0; ///< In bytes; -1 for MAX.
    int precision = 0;
};
SystemType systemType(SqlType type);

} // namespace talvoren::tsql
