/*
 * Maps T-SQL type names, sizes and collations onto SqlType, and SqlType onto codes, result columns
 * and SQLite storage. One table indexed by TypeKind supplies names, default sizes and system view
 * data, and its bytesPerUnit tells types sized in characters or bytes from the rest. findType
 * checks a declaration, commonType merges two types and their collations, and storedForm followed
 * by storageDeclaration decides how a new column is kept. Impossible declarations throw SQL Server
 * errors, whereas an unknown name gives no type.
 */
#include "platform/tsql/values/sql_type.hpp"

#include "platform/tsql/values/collations.hpp"
#include "platform/tsql/values/server_error.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

namespace talvoren::tsql {
namespace {

using db::ColumnType;

constexpr ErrorCode invalidSize{"42000", 131};
constexpr ErrorCode invalidPrecision{"42000", 2750};
constexpr ErrorCode sizeNotAllowed{"42000", 2716};
constexpr ErrorCode invalidScale{"42000", 1002};

// Shared by binaries and texts: at two bytes per unit it allows nvarchar(4000), at one
// varchar(8000).
constexpr int maxBytes = 8000;
constexpr int sizeInCast = 30;
constexpr int defaultPrecision = 18;
constexpr int realMantissaBits = 24;
constexpr int mostFractionDigits = 7;

struct Traits {
    std::string_view name;
    ColumnType column;
    SystemType system;
    int bytesPerUnit = 0; ///< Of the types that are declared with a size.
    int size = 0;
    int scale = 0;
};

// In the order of TypeKind.
constexpr auto allTraits = std::to_array<Traits>({
    {"NULL", ColumnType::integer, {56, 4, 10}},
    {"binary", ColumnType::binary, {173}, 1},
    {"varbinary", ColumnType::binary, {165}, 1},
    {"char", ColumnType::text, {175}, 1},
    {"varchar", ColumnType::text, {167}, 1},
    {"nchar", ColumnType::text, {239}, 2},
    {"nvarchar", ColumnType::text, {231}, 2},
    {"uniqueidentifier", ColumnType::text, {36, 16}, 0, 36},
    {"image", ColumnType::blob, {34, 16}, 0, SqlType::unlimited},
    {"text", ColumnType::memo, {35, 16}, 0, SqlType::unlimited},
    {"ntext", ColumnType::memo, {99, 16}, 0, SqlType::unlimited},
    {"bit", ColumnType::bit, {104, 1, 1}},
    {"tinyint", ColumnType::tinyInt, {48, 1, 3}},
    {"smallint", ColumnType::smallInt, {52, 2, 5}},
    {"int", ColumnType::integer, {56, 4, 10}},
    {"bigint", ColumnType::bigInt, {127, 8, 19}},
    {"smallmoney", ColumnType::decimal, {122, 4, 10}, 0, 10, 4},
    {"money", ColumnType::decimal, {60, 8, 19}, 0, 19, 4},
    {"decimal", ColumnType::decimal, {106}},
    {"real", ColumnType::floating, {59, 4, 24}},
    {"float", ColumnType::floating, {62, 8, 53}},
    {"time", ColumnType::dateTime, {41, 5, 16}, 0, mostFractionDigits},
    {"date", ColumnType::dateTime, {40, 3, 10}},
    {"smalldatetime", ColumnType::dateTime, {58, 4, 16}},
    {"datetime", ColumnType::dateTime, {61, 8, 23}},
    {"datetime2", ColumnType::dateTime, {42, 8, 27}, 0, mostFractionDigits},
    {"datetimeoffset", ColumnType::text, {43, 10, 34}, 0, mostFractionDigits},
});
// This catches a missing or surplus row but not two rows in the wrong order, which would give a
// kind the traits of another.
static_assert(allTraits.size() == static_cast<std::size_t>(lastTypeKind) + 1);

constexpr std::pair<std::string_view, TypeKind> synonyms[] = {
    {"integer", TypeKind::integer},     {"numeric", TypeKind::decimal},           {"dec", TypeKind::decimal},
    {"character", TypeKind::character}, {"double precision", TypeKind::floating},
};

const Traits& traitsOf(TypeKind kind) {
    return allTraits.at(static_cast<std::size_t>(kind));
}

std::optional<TypeKind> findKind(std::string_view name) {
    // Index 0 is skipped so that "NULL" is not accepted as the name of a type.
    for (std::size_t index = 1; index < allTraits.size(); ++index)
        if (sameText(allTraits[index].name, name)) return static_cast<TypeKind>(index);
    for (const auto& [synonym, kind] : synonyms)
        if (sameText(synonym, name)) return kind;
    return std::nullopt;
}

SqlType sizedType(TypeKind kind, int size) {
    const auto& traits = traitsOf(kind);
    const bool varies = kind == TypeKind::varChar || kind == TypeKind::nVarChar || kind == TypeKind::varBinary;
    // traits.bytesPerUnit must not be 0 here, since it divides; findType tests it before the call.
    if (size == SqlType::unlimited ? !varies : size < 1 || size > maxBytes / traits.bytesPerUnit)
        throw serverError(invalidSize,
                          fmt::format("The size ({}) given to the type '{}' is invalid.", size, traits.name));
    return {kind, size};
}

SqlType checkedDecimal(int precision, int scale) {
    if (precision < 1 || precision > SqlType::maxPrecision || scale < 0 || scale > precision)
        throw serverError(invalidPrecision, fmt::format("Precision {} with scale {} is invalid.", precision, scale));
    return decimalType(precision, scale);
}

SqlType fractionType(TypeKind kind, int digits) {
    if (digits < 0 || digits > mostFractionDigits)
        throw serverError(invalidScale, fmt::format("Specified scale {} is invalid.", digits));
    return {kind, digits};
}

SqlType commonDecimal(SqlType a, SqlType b) {
    const int whole = std::max(a.size - a.scale, b.size - b.scale);
    // Whole digits come first and decimals give way: decimal(30,2) with decimal(20,15) needs 28
    // whole digits, which leaves room for 10 of the 15 decimals, so the result is decimal(38,10).
    const int scale = std::min(std::max(a.scale, b.scale), SqlType::maxPrecision - whole);
    return decimalType(whole + scale, scale);
}

int decimalBytes(int precision) {
    return precision <= 9 ? 5 : precision <= 19 ? 9 : precision <= 28 ? 13 : 17;
}

} // namespace

std::string_view SqlType::name() const {
    return traitsOf(kind).name;
}

std::string SqlType::declaration() const {
    if (kind == TypeKind::decimal) return fmt::format("decimal({},{})", size, scale);
    if (traitsOf(kind).bytesPerUnit == 0) return std::string{name()};
    return size == unlimited ? fmt::format("{}(max)", name()) : fmt::format("{}({})", name(), size);
}

namespace {

/// The bit of a decimal's scale byte that marks its units, which no scale reaches: columns of earlier files lack it.
constexpr int unitsMark = 0x80;

} // namespace

// Texts and integers have no scale, and keep the collation in its place: the codes of earlier columns stand.
std::int64_t SqlType::code() const {
    const int mark = inUnits ? unitsMark : 0;
    // The kind takes the low 8 bits, the scale or collation the next 8, and the size the rest:
    // decimal(18,2) is 0x120212, or 0x128212 in units. An unlimited size of -1 makes the code
    // negative and comes back through the arithmetic shift in fromCode. Since the kind is written
    // as its number, renumbering TypeKind would change the meaning of codes already stored.
    return (std::int64_t{size} << 16) | ((hasCollation() ? collation : scale | mark) << 8) | static_cast<int>(kind);
}

SqlType SqlType::fromCode(std::int64_t code) {
    SqlType type{static_cast<TypeKind>(code & 0xFF), static_cast<int>(code >> 16),
                 static_cast<int>((code >> 8) & 0xFF)};
    // The kind decides what the middle byte means, so for a text or integer it moves to the
    // collation and leaves a scale of 0.
    if (type.hasCollation()) type.collation = static_cast<std::uint8_t>(std::exchange(type.scale, 0));
    if (type.kind == TypeKind::decimal && (type.scale & unitsMark) != 0) {
        type.scale &= ~unitsMark;
        type.inUnits = true;
    }
    return type;
}

namespace {

/// The scale byte of a TIME or DATETIME2 of ticks in the catalogue; earlier files wrote 0 for their milliseconds.
constexpr int storedTicks = 2;

bool countsClock(SqlType type) {
    return type.kind == TypeKind::time || type.kind == TypeKind::dateTime2;
}

} // namespace

std::int64_t SqlType::columnCode() const {
    if (!countsClock(*this)) return code();
    auto stored = *this;
    // In memory 0 means ticks and 1 milliseconds, but in the catalogue 2 means ticks and 0
    // milliseconds. A column code must therefore be read with fromColumnCode: fromCode would take
    // the 0 of an earlier file for ticks.
    stored.scale = scale == milliseconds ? 0 : storedTicks;
    return stored.code();
}

SqlType SqlType::fromColumnCode(std::int64_t code) {
    auto type = fromCode(code);
    if (countsClock(type)) type.scale = type.scale == storedTicks ? 0 : milliseconds;
    return type;
}

std::optional<SqlType> findType(std::string_view name, std::optional<int> size, std::optional<int> scale, TypeUse use) {
    if (sameText(name, "sysname")) return SqlType{TypeKind::nVarChar, 128};
    const auto kind = findKind(name);
    if (!kind) return std::nullopt;

    const auto& traits = traitsOf(*kind);
    if (kind == TypeKind::decimal) return checkedDecimal(size.value_or(defaultPrecision), scale.value_or(0));
    // From here on a scale is an error, since decimal has already returned. A size that no branch
    // below accepts, as in int(4), also ends at the throw.
    if (!scale) {
        if (traits.bytesPerUnit != 0) return sizedType(*kind, size.value_or(use == TypeUse::cast ? sizeInCast : 1));
        if (!size) return SqlType{*kind, traits.size, traits.scale};
        // float(24) is a REAL and float(25) a FLOAT; the number of bits itself is not kept.
        if (kind == TypeKind::floating) return *size <= realMantissaBits ? SqlType{TypeKind::real} : floatType;
        if (SqlType{*kind}.hasFraction()) return fractionType(*kind, *size);
    }
    throw serverError(sizeNotAllowed, fmt::format("Cannot specify a column width on data type {}.", traits.name));
}

void requireRoom(std::size_t bytes) {
    constexpr ErrorCode tooLarge{"42000", 7119};
    if (bytes > SqlType::longestValue)
        throw serverError(tooLarge, fmt::format("Attempting to grow LOB beyond maximum allowed size of {} bytes.",
                                                SqlType::longestValue));
}

SqlType typeOf(const db::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return std::in_range<std::int32_t>(*whole) ? intType : bigIntType;
    if (std::holds_alternative<double>(value)) return floatType;
    if (std::holds_alternative<DateTime>(value)) return dateTimeType;
    if (std::holds_alternative<std::string>(value)) return varCharType();
    if (std::holds_alternative<Bytes>(value)) return {TypeKind::varBinary, SqlType::unlimited};
    // What matches no alternative above gets TypeKind::null, which gives way to the other type in
    // commonType.
    return {};
}

namespace {

/// A COLLATE clause beats a conflict, which beats a column.
int precedence(Coercion coercion) {
    // Indexed by Coercion in its declared order, so explicitly ranks 3 and conflict 2.
    constexpr std::array ranks{0, 1, 3, 2};
    return ranks[static_cast<std::size_t>(coercion)];
}

/// The collation of two texts that meet, by SQL Server's precedence.
SqlType winningCollation(SqlType a, SqlType b) {
    // After the swap, a holds its collation at least as firmly as b. If it is firmer, or the
    // collations are equal, a wins; between two defaults the left one wins. Two columns, or two
    // COLLATE clauses, that differ become a conflict, which is recorded and not thrown, so the
    // error waits until requireCollation is called.
    if (precedence(b.coercion) > precedence(a.coercion)) std::swap(a, b);
    if (a.coercion == Coercion::conflict || b.coercion != a.coercion || a.collation == b.collation) return a;
    if (a.coercion == Coercion::byDefault) return a;
    a.clash = b.collation;
    a.coercion = Coercion::conflict;
    return a;
}

} // namespace

void requireCollation(SqlType type, std::string_view operation) {
    constexpr ErrorCode collationConflict{"42000", 468};
    if (type.coercion != Coercion::conflict) return;
    throw serverError(collationConflict,
                      fmt::format(R"(Cannot resolve the collation conflict between "{}" and "{}" in the {} operation.)",
                                  collationOf(type.collation).name, collationOf(type.clash).name, operation));
}

SqlType commonType(SqlType a, SqlType b) {
    if (a.isText() && b.isText()) {
        const auto winner = winningCollation(a, b);
        // Both sides receive the winner because the swap below may return either of them, and the
        // text with the winning collation need not have the winning type.
        for (auto* side : {&a, &b}) {
            side->collation = winner.collation;
            side->coercion = winner.coercion;
            side->clash = winner.clash;
        }
    }
    if (a.kind < b.kind) std::swap(a, b);
    // An INT counts as decimal(10,0), so with decimal(5,2) the result has 10 whole digits and 2
    // decimals, decimal(12,2).
    if (a.kind == TypeKind::decimal && b.isNumber()) return commonDecimal(a, asDecimal(b));
    if (a.hasFraction() && a.kind == b.kind) return {a.kind, std::max(a.size, b.size)};
    if (traitsOf(a.kind).bytesPerUnit == 0 || b.kind == TypeKind::null) return a;

    if (a.size != SqlType::unlimited) a.size = b.size == SqlType::unlimited ? b.size : std::max(a.size, b.size);
    // NCHAR outranks VARCHAR in TypeKind, but the result must still vary in length: nchar(5) with
    // varchar(10) gives nvarchar(10).
    if (a.kind == TypeKind::nChar && b.kind == TypeKind::varChar) a.kind = TypeKind::nVarChar;
    // CHAR has no MAX form; it meets an unlimited size here when the other side is VARBINARY(MAX).
    if (a.kind == TypeKind::character && a.size == SqlType::unlimited) a.kind = TypeKind::varChar;
    return a;
}

SqlType asDecimal(SqlType type) {
    return decimalType(systemType(type).precision, type.scale);
}

db::Column toColumn(std::string name, SqlType type, bool nullable, bool identity) {
    auto column = traitsOf(type.kind).column;
    if (type.size == SqlType::unlimited) column = type.isText() ? ColumnType::memo : ColumnType::blob;
    // "2024-01-31 13:05:09", its digits of a second, " +03:00"
    const int size = type.isZoned() ? 26 + (type.size > 0 ? type.size + 1 : 0) : std::max(type.size, 0);
    // The scale of a TIME or DATETIME2 tells ticks from milliseconds and is no count of decimals,
    // so 0 is given instead.
    return {std::move(name), column, size, type.isDateTime() ? 0 : type.scale, nullable, identity};
}

bool keepsDecimalText(SqlType type) {
    // Up to 18 digits, whole numbers are integers and amounts of 15 digits doubles, which SQLite adds up fastest.
    constexpr int integerDigits = 18;
    // MONEY has a precision of 19 and so is kept as text, while SMALLMONEY with 10 is not.
    return type.family() == Family::decimal && systemType(type).precision > integerDigits;
}

SqlType storedForm(SqlType declared) {
    constexpr int doubleDigits = 15;
    constexpr int integerDigits = 18;
    const int precision = declared.size;
    // decimal(18,2) is kept in units; decimal(15,2) has few enough digits for a double,
    // decimal(19,2) goes to text, and decimal(18,0) needs no units because its values are whole
    // already.
    declared.inUnits = declared.kind == TypeKind::decimal && precision > doubleDigits && precision <= integerDigits &&
                       declared.scale > 0;
    return declared;
}

std::string storageDeclaration(SqlType type) {
    // This must come before the switch, where the decimal family would give NUMERIC for such a
    // column.
    if (type.inUnits) return "INTEGER";
    switch (type.family()) {
    // A decimal of more digits than a double holds is its text, which the collation orders by its number; SQLite's
    // NUMERIC would turn it into a double. A whole number stays an integer. Files of earlier builds have REAL, or
    // NUMERIC for all decimals.
    case Family::decimal:
        return keepsDecimalText(type) ? fmt::format("TEXT COLLATE {}", decimalCollationName) : "NUMERIC";
    case Family::floating: return "REAL";
    case Family::text: return "TEXT COLLATE " + sqliteCollation(type.collation);
    case Family::zoned: return "TEXT";
    case Family::binary: return "BLOB";
    default: return "INTEGER";
    }
}

SystemType systemType(SqlType type) {
    const auto& traits = traitsOf(type.kind);
    if (type.kind == TypeKind::decimal) return {traits.system.id, decimalBytes(type.size), type.size};
    if (traits.bytesPerUnit == 0) return traits.system;
    // An unlimited size passes through as -1 and is not multiplied, which for NVARCHAR(MAX) would
    // give -2.
    return {traits.system.id, type.size == SqlType::unlimited ? type.size : type.size * traits.bytesPerUnit};
}

} // namespace talvoren::tsql
