#include "platform/tsql/values/typed_sql.hpp"

#include "platform/base/collation.hpp"
#include "platform/base/numbers.hpp"
#include "platform/tsql/values/collations.hpp"
#include "platform/tsql/values/numbers.hpp"
#include "platform/tsql/values/server_error.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace talvoren::tsql {
namespace {

constexpr ErrorCode invalidOperand{"42000", 8117};

template <typename Range>
std::string blobLiteral(const Range& bytes) {
    std::string sql = "x'";
    for (const auto byte : bytes) sql += fmt::format("{:02X}", static_cast<std::uint8_t>(byte));
    return sql + "'";
}

struct LiteralWriter {
    std::string operator()(db::Null) const { return "NULL"; }
    std::string operator()(std::int64_t number) const {
        return number < 0 ? fmt::format("({})", number) : std::to_string(number);
    }
    std::string operator()(DateTime date) const { return (*this)(date.milliseconds()); }
    std::string operator()(const Bytes& bytes) const { return blobLiteral(bytes); }

    std::string operator()(double number) const {
        if (!std::isfinite(number)) throw overflowError(floatType);
        auto text = fmt::format("{}", number);
        if (text.find_first_of(".e") == text.npos) text += ".0";
        // SQLite's own reading of a fraction can miss the nearest double.
        return number == std::trunc(number) && std::abs(number) < 1e15 ? fmt::format("({})", text)
                                                                       : fmt::format("tsql_float('{}')", text);
    }

    std::string operator()(const std::string& text) const {
        if (text.find('\0') != text.npos) return fmt::format("CAST({} AS TEXT)", blobLiteral(text));
        return fmt::format("'{}'", replaceAll(text, "'", "''"));
    }
};

/// Whether SQLite's own conversion to REAL is all that is needed.
bool widensToReal(SqlType from, SqlType to) {
    if (from.inUnits || to.inUnits) return false;
    if (to.kind == TypeKind::floating) return from.isNumber();
    return from.isInteger() && from.kind != TypeKind::bigInt && fitsUnchanged(asDecimal(from), to);
}

std::string textSql(TypedSql value) {
    return convertSql(std::move(value), varCharType()).sql;
}

/// The call that the next step of a calculation is appended to, without its end, and the steps that it has.
/// SQLite's parser takes few nested calls, so a + b + c is one: tsql_calculate(a, b,step, c,step, 2).
std::pair<std::string, std::int64_t> openChain(std::string_view left) {
    constexpr std::string_view call = "tsql_calculate(";
    constexpr int mostSteps = 60;
    if (left.starts_with(call)) {
        const auto comma = left.rfind(',');
        const auto steps = tryParseInteger(left.substr(comma + 1, left.size() - comma - 2));
        if (steps && *steps < mostSteps) return {std::string{left.substr(0, comma)}, *steps};
    }
    return {fmt::format("{}{}", call, left), 0};
}

/// `t1."NAME"`: a stored column, which turns the text of a number into a number as it is written, and whose index
/// must stay usable.
bool isColumn(std::string_view sql) {
    const auto opening = sql.find('"');
    if (opening == sql.npos || !sql.ends_with('"')) return false;
    const auto isNameCharacter = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
    };
    if (!std::ranges::all_of(sql.substr(0, opening), isNameCharacter)) return false;
    for (auto at = opening + 1; at + 1 < sql.size(); ++at) {
        if (sql[at] != '"') continue;
        // A quote inside the name stands doubled.
        ++at;
        if (sql[at] != '"') return false;
    }
    return sql.size() > opening + 1;
}

/// A decimal as its text, which the decimal collation orders by its number: a text would sort after every number,
/// and a double stands for no more than 15 digits.
std::string decimalKeySql(std::string_view value, int scale) {
    return fmt::format("tsql_decimal_key({},{}) COLLATE {}", value, scale, decimalCollationName);
}

} // namespace

bool mayBeDecimalText(const TypedSql& value) {
    constexpr int doubleDigits = 15;
    // Digits alone are a whole number, or the number of a column in ORDER BY.
    const bool digits = value.sql.find_first_not_of("0123456789") == std::string::npos;
    return value.type.family() == Family::decimal && value.type.size > doubleDigits && !digits && !isColumn(value.sql);
}

std::string literalSql(const db::Value& value) {
    return std::visit(LiteralWriter{}, value);
}

namespace {

constexpr std::string_view readingUnits = "tsql_of_units(";

} // namespace

TypedSql readSql(TypedSql column) {
    if (!column.type.inUnits) return column;
    const auto type = withoutUnits(column.type);
    return {fmt::format("{}{},{})", readingUnits, column.sql, type.scale), type};
}

std::string_view unitsColumn(const TypedSql& value) {
    const std::string_view sql = value.sql;
    if (value.type.kind != TypeKind::decimal || !sql.starts_with(readingUnits) || !sql.ends_with(')')) return {};
    // The call must be the whole of it: its opening bracket closes at the end.
    int depth = 0;
    char quote = 0;
    for (std::size_t at = readingUnits.size() - 1; at < sql.size(); ++at) {
        const char c = sql[at];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(' || c == ')') {
            depth += c == '(' ? 1 : -1;
            if (depth == 0 && at + 1 != sql.size()) return {};
        }
    }
    const auto comma = sql.rfind(',');
    return sql.substr(readingUnits.size(), comma - readingUnits.size());
}

namespace {

/// A decimal as the units of a column of that type.
TypedSql unitsSql(TypedSql number, SqlType to) {
    return {fmt::format("tsql_units({},{})", number.sql, to.scale), to};
}

} // namespace

TypedSql convertSql(TypedSql value, SqlType to, Conversion how, int style) {
    requireConvertible(value.type, to, how);
    if (fitsUnchanged(value.type, to)) return {std::move(value.sql), to};
    if (value.type.inUnits) return convertSql(readSql(std::move(value)), to, how, style);
    if (to.inUnits) return unitsSql(convertSql(std::move(value), withoutUnits(to), how, style), to);
    if (widensToReal(value.type, to)) return {fmt::format("CAST({} AS REAL)", value.sql), to};
    return {fmt::format("tsql_convert({},{},{},{},{})", value.sql, value.type.code(), to.code(), static_cast<int>(how),
                        style),
            to};
}

TypedSql assignSql(TypedSql value, SqlType to, const ColumnName& into) {
    if (!fitsUnchanged(value.type, to)) {
        if (value.type.inUnits) return assignSql(readSql(std::move(value)), to, into);
        if (to.inUnits) return unitsSql(assignSql(std::move(value), withoutUnits(to), into), to);
    }
    if (fitsUnchanged(value.type, to) || widensToReal(value.type, to))
        return convertSql(std::move(value), to, Conversion::assignment);
    requireConvertible(value.type, to, Conversion::assignment);
    return {fmt::format("tsql_into({},{},{},{},{})", value.sql, value.type.code(), to.code(), literalSql(into.table),
                        literalSql(into.column)),
            to};
}

TypedSql tryConvertSql(TypedSql value, SqlType to, int style) {
    requireConvertible(value.type, to, Conversion::cast);
    value = readSql(std::move(value));
    return {fmt::format("tsql_try_convert({},{},{},{},{})", value.sql, value.type.code(), to.code(),
                        static_cast<int>(Conversion::cast), style),
            to};
}

TypedSql parseSql(TypedSql text, TypedSql culture, SqlType to, bool orNull) {
    constexpr ErrorCode invalidArgument{"42000", 8116};
    constexpr ErrorCode invalidType{"42000", 10761};
    constexpr ErrorCode notSupported{"42000", 40517};
    if (!text.type.isText() && text.type.kind != TypeKind::null)
        throw serverError(
            invalidArgument,
            fmt::format("Argument data type {} is invalid for argument 1 of parse function.", text.type.name()));
    if (to.isZoned()) throw serverError(notSupported, "PARSE into a DATETIMEOFFSET is not supported.");
    if (!to.isNumber() && !to.isDateTime())
        throw serverError(invalidType, fmt::format("Invalid data type {} in function PARSE.", to.name()));
    return {fmt::format("tsql_parse({},{},{},{})", textSql(std::move(text)), textSql(std::move(culture)), to.code(),
                        orNull ? 1 : 0),
            to};
}

TypedSql arithmeticSql(Arithmetic operation, TypedSql left, TypedSql right) {
    const auto types = operationTypes(operation, left.type, right.type);
    const auto first = convertSql(std::move(left), types.left).sql;
    const auto second = convertSql(std::move(right), types.right).sql;
    const auto [opening, steps] = openChain(first);
    const auto step = CalculationStep{operation, types.result, types.left.scale, types.right.scale}.code();
    return {fmt::format("{},{},{},{})", opening, second, step, steps + 1), types.result};
}

TypedSql negateSql(TypedSql value) {
    if (value.type.kind == TypeKind::null) return {std::move(value.sql), intType};
    if (!value.type.isNumber() || value.type.kind == TypeKind::bit)
        throw serverError(invalidOperand,
                          fmt::format("Operand data type {} is invalid for minus operator.", value.type.name()));
    // SQLite's minus makes a number of the text of a decimal.
    if (mayBeDecimalText(value) || keepsDecimalText(value.type)) {
        const auto type = value.type;
        return {arithmeticSql(Arithmetic::subtract, {"0", decimalType(1, 0)}, std::move(value)).sql, type};
    }
    if (!value.type.isInteger()) return {fmt::format("(- {})", value.sql), value.type};
    return arithmeticSql(Arithmetic::subtract, {"0", {TypeKind::smallInt}}, std::move(value));
}

std::string keySql(TypedSql value, std::string_view operation) {
    if (const auto units = unitsColumn(value); !units.empty()) return std::string{units};
    const auto type = value.type;
    return comparableSql(std::move(value), type, operation);
}

std::string comparableSql(TypedSql value, SqlType common, std::string_view operation) {
    value = readSql(std::move(value));
    if (value.type.isNumber() && common.isNumber()) {
        // SQLite puts a text after every number; a decimal of more digits than a double holds may be one.
        if (mayBeDecimalText(value))
            return common.family() == Family::decimal ? decimalKeySql(value.sql, common.scale)
                                                      : fmt::format("CAST({} AS NUMERIC)", value.sql);
        return std::move(value.sql);
    }
    // Two values of DATETIMEOFFSET are equal at the same instant, whatever their offsets.
    if (common.isZoned()) return fmt::format("tsql_utc({})", convertSql(std::move(value), common).sql);
    if (common.isText()) {
        requireCollation(common, operation);
        return fmt::format("{} COLLATE {}", textSql(std::move(value)), sqliteCollation(common.collation));
    }
    // A time is compared with a date and time on SQL Server's day 0.
    const bool movesTime = value.type.kind == TypeKind::time && common.kind != TypeKind::time;
    if (value.type.family() == common.family() && !movesTime) return std::move(value.sql);
    return convertSql(std::move(value), common).sql;
}

namespace {

/// How a value bounds a column of units, which holds whole units only: exactly, where a value between two units
/// equals none; or, as the lower or upper end of a range, by the units within it.
enum class Bound : std::uint8_t { exact, lower, upper };

/// How each side but the first bounds it, where the first is a column of units.
Bound boundOf(Comparing comparing, std::size_t side) {
    switch (comparing) {
    case Comparing::less:
    case Comparing::greaterOrEqual: return Bound::lower;
    case Comparing::lessOrEqual:
    case Comparing::greater: return Bound::upper;
    case Comparing::between: return side == 1 ? Bound::lower : Bound::upper;
    default: return Bound::exact;
    }
}

/// The same comparison with its two sides swapped.
Comparing swapped(Comparing comparing) {
    switch (comparing) {
    case Comparing::less: return Comparing::greater;
    case Comparing::lessOrEqual: return Comparing::greaterOrEqual;
    case Comparing::greater: return Comparing::less;
    case Comparing::greaterOrEqual: return Comparing::lessOrEqual;
    default: return comparing;
    }
}

/// Where a side is a column of units that can be compared by its units: the others compared with it in those units.
/// A bound is the least unit at or above the value (`lower`), the greatest at or below it (`upper`), or, for an
/// equality, the units or a half unit where the value lies between two.
std::optional<std::vector<std::string>> unitsSqls(std::vector<TypedSql>& sides, SqlType common, Comparing comparing) {
    const auto hasUnits = [](const TypedSql& side) { return !unitsColumn(side).empty(); };
    if (common.family() != Family::decimal || !hasUnits(sides.front())) {
        // The column may stand on the right of a comparison of two sides.
        if (comparing == Comparing::between || sides.size() != 2 || !hasUnits(sides.back()) ||
            common.family() != Family::decimal)
            return std::nullopt;
        std::ranges::reverse(sides);
        auto written = unitsSqls(sides, common, swapped(comparing));
        if (written) std::ranges::reverse(*written);
        return written;
    }
    const auto scale = sides.front().type.scale;
    std::vector<std::string> written;
    written.emplace_back(unitsColumn(sides.front()));
    for (std::size_t i = 1; i < sides.size(); ++i) {
        auto& side = sides[i];
        if (hasUnits(side) && side.type.scale == scale) {
            written.emplace_back(unitsColumn(side));
            continue;
        }
        const auto value = convertSql(std::move(side), common);
        written.push_back(fmt::format("tsql_units_bound({},{},{},{})", value.sql, value.type.code(), scale,
                                      static_cast<int>(boundOf(comparing, i))));
    }
    return written;
}

} // namespace

std::vector<std::string> comparableSqls(std::vector<TypedSql> sides, SqlType common, std::string_view operation,
                                        Comparing comparing) {
    if (auto written = unitsSqls(sides, common, comparing)) return std::move(*written);
    const bool decimals = common.family() == Family::decimal;
    const auto isNumericColumn = [](const TypedSql& side) { return side.type.isNumber() && isColumn(side.sql); };
    const auto isStored = [&](const TypedSql& side) { return side.stored && isNumericColumn(side); };
    // A stored column converts the other sides itself, by its collation or affinity, and keeps its index. A column of
    // a view meets the nearest numbers, as it may hold doubles and texts.
    const bool byColumn = decimals && std::ranges::any_of(sides, isStored);
    const bool byNumber = decimals && !byColumn && std::ranges::any_of(sides, isNumericColumn);
    const bool byKey = decimals && !byColumn && !byNumber && std::ranges::any_of(sides, mayBeDecimalText);
    std::vector<std::string> written;
    written.reserve(sides.size());
    for (auto& side : sides) {
        if (byColumn && side.type.family() == Family::decimal)
            written.push_back(std::move(side.sql));
        else if (byKey && side.type.isNumber())
            written.push_back(decimalKeySql(side.sql, common.scale));
        else if (byNumber && mayBeDecimalText(side))
            written.push_back(fmt::format("CAST({} AS NUMERIC)", side.sql));
        else
            written.push_back(comparableSql(std::move(side), common, operation));
    }
    return written;
}

std::string distinctSql(TypedSql value, std::string_view operation) {
    value = readSql(std::move(value));
    // Equal decimals of two scales have two texts.
    if (mayBeDecimalText(value) || keepsDecimalText(value.type)) return decimalKeySql(value.sql, value.type.scale);
    const auto type = value.type;
    return comparableSql(std::move(value), type, operation);
}

LikeSql likeParts(TypedSql text, TypedSql pattern, std::optional<TypedSql> escape, bool withRange) {
    auto collation = text.type;
    if (text.type.isText() && pattern.type.isText()) collation = commonType(text.type, pattern.type);
    if (collation.isText()) requireCollation(collation, "like");
    const auto number = collation.isText() ? collation.collation : defaultCollation;
    const bool ranged = withRange && text.type.isText() && number == defaultCollation;
    const auto subject = textSql(std::move(text));
    const auto given = escape ? fmt::format("tsql_like_escape({})", textSql(std::move(*escape))) : "''";
    auto rest = fmt::format("{},{}", textSql(std::move(pattern)), given);
    if (number != defaultCollation) rest += fmt::format(",{}", number);
    auto test = fmt::format("tsql_like({},{})", subject, rest);
    if (!ranged) return {std::move(test), {}};
    return {std::move(test), fmt::format("{0} COLLATE {2}>=tsql_like_low({1}) AND {0} COLLATE {2}<tsql_like_high({1})",
                                         subject, rest, collationName)};
}

std::string likeSql(TypedSql text, TypedSql pattern, std::optional<TypedSql> escape, bool withRange) {
    auto [test, range] = likeParts(std::move(text), std::move(pattern), std::move(escape), withRange);
    return range.empty() ? std::move(test) : fmt::format("({} AND {})", range, test);
}

TypedSql scalarSubquerySql(std::string_view select, SqlType type) {
    return {fmt::format("(SELECT tsql_only_row(v,count(*)) FROM ({}))", select), type};
}

} // namespace talvoren::tsql
