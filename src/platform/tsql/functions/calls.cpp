/*
 * Turns a call of a T-SQL function or aggregate, whose arguments are already typed SQL, into the
 * SQLite expression that computes it and the type of the result. functionSql deals with date parts
 * and offsets first, then tries the functions written inline, then the builtins, which become
 * calls of tsql_ functions with the result type's code as the last argument. A name that it finds
 * nowhere gives nullopt. aggregateSql writes the aggregates. Arguments are checked and converted
 * while the SQL is being written, so a wrong count or type throws before the expression is ever
 * run.
 */
#include "platform/base/numbers.hpp"
#include "platform/tsql/functions/builtin.hpp"
#include "platform/tsql/values/dates.hpp"
#include "platform/tsql/values/server_error.hpp"
#include "platform/tsql/values/typed_sql.hpp"
#include "platform/tsql/values/zoned.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren::tsql {
namespace {

using Operands = std::vector<TypedSql>;

constexpr ErrorCode wrongArgumentCount{"42000", 174};
constexpr ErrorCode unknownDatePart{"42000", 155};
constexpr ErrorCode invalidOperand{"42000", 8117};
constexpr std::size_t mostArguments = 100;

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::any_of(names, [&](auto known) { return sameText(known, name); });
}

void requireCount(std::string_view function, std::size_t count, std::size_t least, std::size_t most) {
    // Both bounds are inclusive. COALESCE with one argument fails with "The coalesce function
    // requires 2 to 100 argument(s)."
    if (count >= least && count <= most) return;
    const auto range = least == most ? std::to_string(least) : fmt::format("{} to {}", least, most);
    throw serverError(wrongArgumentCount,
                      fmt::format("The {} function requires {} argument(s).", lowerAscii(function), range));
}

// The argument's index counts from 0 here and from 1 in the message.
[[noreturn]] void refuseArgument(std::string_view function, std::size_t argument, SqlType given) {
    constexpr ErrorCode invalidArgument{"42000", 8116};
    throw serverError(invalidArgument, fmt::format("Argument data type {} is invalid for argument {} of {} function.",
                                                   given.name(), argument + 1, lowerAscii(function)));
}

/// Of a function that works on the characters or bytes of its argument as they are, which no number, date or
/// identifier has.
SqlType textOrBinary(std::string_view function, std::size_t argument, SqlType given) {
    const auto family = given.family();
    // The text family includes identifiers, so the kind must be tested as well.
    const bool characters = family == Family::text && given.kind != TypeKind::uniqueIdentifier;
    if (characters || family == Family::binary || family == Family::null) return given;
    refuseArgument(function, argument, given);
}

/// Of FORMAT, which writes numbers and dates by their own type.
SqlType numberOrDate(std::string_view function, std::size_t argument, SqlType given) {
    if (given.isNumber() || given.isDateTime() || given.isZoned() || given.kind == TypeKind::null) return given;
    refuseArgument(function, argument, given);
}

/// A precision must be known before the statement runs.
int precisionOf(const TypedSql& argument) {
    constexpr ErrorCode notConstant{"42000", 10760};
    constexpr int mostDigits = 7;
    // The SQL text itself is parsed, so a literal 3 gives 3, while a column of integers, or a
    // literal 8, is refused.
    const auto digits = argument.type.isInteger() ? tryParseInteger(argument.sql) : std::nullopt;
    if (!digits || *digits < 0 || *digits > mostDigits)
        throw serverError(notConstant, "Scale argument is not valid. Valid expressions for data type datetime2 scale "
                                       "argument are integer constants and integer constant expressions.");
    return static_cast<int>(*digits);
}

/// The type that a letter of Builtin::parameters asks of an argument.
SqlType parameterType(char letter, SqlType given) {
    constexpr int longestNumber = 42;
    switch (letter) {
    case 't':
        // Text keeps its type and a binary its length; other values get room for longestNumber
        // characters.
        return given.isText() ? given : varCharType(given.family() == Family::binary ? given.size : longestNumber);
    case 'i': return intType;
    case 'd':
        // The offset is dropped from the type, but the digits of the second are kept.
        if (given.isZoned()) return {TypeKind::dateTime2, given.size};
        return given.isDateTime() ? given : dateTimeType;
    case 'D':
        // Only a TIME is treated differently from 'd': it becomes a DATETIME2 with as many digits
        // as it had.
        return given.kind == TypeKind::time ? SqlType{TypeKind::dateTime2, given.size} : parameterType('d', given);
    // A type without a fraction of its own gets the full seven digits.
    case 'z': return given.isZoned() ? given : SqlType{TypeKind::dateTimeOffset, given.hasFraction() ? given.size : 7};
    case 'w': return given.isText() ? SqlType{TypeKind::dateTime2, 7} : parameterType('d', given);
    // A number keeps its type, so a decimal is not forced through a float.
    case 'n': return given.isNumber() ? given : floatType;
    // Serves 'f'. builtinSql handles 's', 'p' and 'v' itself and does not ask for them here.
    default: return floatType;
    }
}

/// The date functions take a date of any type in ticks: milliseconds are multiplied, which keeps a DATETIME's parts
/// those that it shows.
std::string ticksSql(TypedSql value) {
    // Values of other families pass unscaled, so builtinSql can call this on whatever type a date
    // letter led to.
    if (value.type.family() != Family::dateTime) return std::move(value.sql);
    return fmt::format("({}*{})", value.sql, ticksPerMillisecond);
}

bool takesTicks(char letter) {
    return letter == 'd' || letter == 'D' || letter == 'w';
}

TypedSql builtinSql(const Builtin& builtin, Operands arguments) {
    const auto letters = replaceFirst(builtin.parameters, "|", "");
    // The position of the bar is the least count: "ti|i" takes 2 to 3 arguments. Without a bar
    // find gives npos, and the minimum makes every letter required.
    requireCount(builtin.name, arguments.size(), std::min(builtin.parameters.find('|'), letters.size()),
                 letters.size());
    std::string list;
    std::vector<SqlType> types;
    for (auto& argument : arguments) {
        // types grows by exactly one for each argument, so its size is the index of the current
        // one. A new branch must keep to that, or the letters after it shift.
        const char letter = letters[types.size()];
        if (letter == 'p') {
            // The constant goes into the type's size, where the result rule can read it, as the
            // rule sees types and no values.
            types.push_back({TypeKind::integer, precisionOf(argument)});
            list += argument.sql + ",";
            continue;
        }
        if (letter == 'v') {
            types.push_back(numberOrDate(builtin.name, types.size(), argument.type));
            // One argument becomes two in the SQL here, so positions in the call run ahead of
            // those in types from this point on.
            list += fmt::format("{},{},", argument.sql, argument.type.code());
            continue;
        }
        // DATEDIFF counts between the instants of DATETIMEOFFSET, which are ticks as a DATETIME2's are.
        if (letter == 'D' && argument.type.isZoned()) {
            // tsql_utc already gives ticks, so this value skips both the conversion and the
            // multiplication below.
            types.push_back({TypeKind::dateTime2, argument.type.size});
            list += fmt::format("tsql_utc({}),", argument.sql);
            continue;
        }
        types.push_back(letter == 's' ? textOrBinary(builtin.name, types.size(), argument.type)
                                      : parameterType(letter, argument.type));
        // The target type is pushed before the conversion, which reads it back from types. The
        // argument is moved from here and must not be read afterwards.
        auto converted = convertSql(std::move(argument), types.back());
        list += (takesTicks(letter) ? ticksSql(std::move(converted)) : std::move(converted.sql)) + ",";
    }
    const auto result = builtin.result(types);
    // Each argument brings its own trailing comma, so a call without arguments is still well
    // formed and holds just the type's code.
    TypedSql call{fmt::format("tsql_{}({}{})", builtin.name, list, result.code()), result};
    // The two tests answer even for NULL.
    if (builtin.name.starts_with("IS")) call.sql = fmt::format("ifnull({},0)", call.sql);
    return call;
}

TypedSql firstNotNull(Operands arguments, SqlType type) {
    std::vector<std::string> list;
    for (auto& argument : arguments) list.push_back(convertSql(std::move(argument), type).sql);
    return {fmt::format("coalesce({})", join(list, ",")), type};
}

TypedSql isNullSql(Operands arguments) {
    // The first argument's type decides, however wide the second is: ISNULL of an INT and a
    // DECIMAL gives an INT. Only an untyped NULL in first place leaves the choice to the second.
    // COALESCE differs in taking the common type of its arguments.
    const auto type = arguments[arguments[0].type.kind == TypeKind::null ? 1 : 0].type;
    return firstNotNull(std::move(arguments), type);
}

TypedSql coalesceSql(Operands arguments) {
    SqlType type;
    for (const auto& argument : arguments) type = commonType(type, argument.type);
    return firstNotNull(std::move(arguments), type);
}

TypedSql nullIfSql(Operands arguments) {
    const auto& value = arguments[0];
    const auto common = commonType(value.type, arguments[1].type);
    // Compared as any two sides are, so that the text of a long decimal meets its like and a column its units.
    const auto sides = comparableSqls({value, arguments[1]}, common, "equal to");
    const auto& first = sides[0];
    const auto& second = sides[1];
    // A column of decimals meets the other side by its affinity, which only an operator of comparison applies.
    if (first.starts_with(value.sql) && common.family() != Family::decimal)
        return {fmt::format("nullif({},{})", first, second), value.type};
    // nullif gives back its first operand in the form in which it was compared, so the branch
    // above needs that side to begin with the value's own SQL. Here the sides are compared in
    // their common form and the value is returned unconverted. If either side is NULL the test is
    // not true, and ELSE gives the value.
    return {fmt::format("(CASE WHEN {}={} THEN NULL ELSE {} END)", first, second, value.sql), value.type};
}

TypedSql concatSql(Operands arguments) {
    // Starting from an empty text of length 0 lets arithmeticSql work out the result's type as
    // each piece is added.
    TypedSql result{"''", varCharType(0)};
    for (auto& argument : arguments) {
        const auto type = varCharType(parameterType('t', argument.type).size);
        // A NULL counts as empty text, so CONCAT('a', NULL, 'b') gives 'ab', and the result is
        // never NULL.
        const auto text = fmt::format("ifnull({},'')", convertSql(std::move(argument), type).sql);
        result = arithmeticSql(Arithmetic::add, std::move(result), {text, type});
    }
    return result;
}

/// CONCAT_WS(separator, values...): the values that are not NULL, with the separator between them.
TypedSql concatWithSql(Operands arguments) {
    const auto type = [](const TypedSql& value) { return varCharType(parameterType('t', value.type).size); };
    const auto separatorType = type(arguments.front());
    const auto separator = fmt::format("ifnull({},'')", convertSql(std::move(arguments.front()), separatorType).sql);
    bool unlimited = separatorType.size == SqlType::unlimited;
    long size = 0;
    std::vector<std::string> pieces;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const auto each = type(arguments[i]);
        unlimited = unlimited || each.size == SqlType::unlimited;
        // Counts a separator for each value, one more than the result holds: a separator of 1 with
        // values of 5 and 10 gives 17, where 16 is the longest possible. Once unlimited is set,
        // this sum no longer matters.
        size += each.size + separatorType.size;
        // The separator is joined to the value inside ifnull, so a NULL value takes its separator
        // away with it.
        pieces.push_back(fmt::format("ifnull({}||{},'')", separator, convertSql(std::move(arguments[i]), each).sql));
    }
    // The separator before the first value that is not NULL is cut off.
    constexpr long mostCharacters = 8000;
    const auto resultType = unlimited || size > mostCharacters ? varCharType() : varCharType(static_cast<int>(size));
    // CONCAT_WS(',', 'a', NULL, 'b') joins ',a', '' and ',b' to ',a,b', and substr from position 2
    // leaves 'a,b'. If all the values are NULL the result is empty text, not NULL.
    return {fmt::format("substr({},length({})+1)", join(pieces, "||"), separator), resultType};
}

TypedSql dataLengthSql(Operands arguments) {
    const auto& sql = arguments[0].sql;
    const auto type = arguments[0].type;
    const bool national =
        type.kind == TypeKind::nChar || type.kind == TypeKind::nVarChar || type.kind == TypeKind::nText;
    // National text has two bytes for each character: N'abc' gives 6 and 'abc' gives 3.
    if (type.isText() || type.family() == Family::binary)
        return {fmt::format("(length({})*{})", sql, national ? 2 : 1), intType};
    // The length of other values depends on their type alone. Without an ELSE, a NULL stays NULL.
    return {fmt::format("(CASE WHEN {} IS NOT NULL THEN {} END)", sql, systemType(type).length), intType};
}

/// The value of that number among the others, or NULL.
TypedSql chooseSql(Operands arguments) {
    SqlType type;
    // Starts at 1, because the first argument is the number that chooses and has no part in the
    // result's type.
    for (std::size_t i = 1; i < arguments.size(); ++i) type = commonType(type, arguments[i].type);
    auto sql = "CASE " + convertSql(std::move(arguments.front()), intType).sql;
    for (std::size_t i = 1; i < arguments.size(); ++i)
        sql += fmt::format(" WHEN {} THEN {}", i, convertSql(std::move(arguments[i]), type).sql);
    return {sql + " END", type};
}

/// The functions that SQLite can do itself, given the types.
struct Inlined {
    std::string_view name;
    // functionSql checks these bounds before it calls write, and the writers rely on it: they
    // index their arguments without a check.
    std::size_t least;
    std::size_t most;
    TypedSql (*write)(Operands);
};

// Searched before the builtins, so a name listed here takes precedence over the same name there.
constexpr Inlined inlined[] = {
    {"ISNULL", 2, 2, isNullSql},
    {"COALESCE", 2, mostArguments, coalesceSql},
    {"NULLIF", 2, 2, nullIfSql},
    {"CONCAT", 2, mostArguments, concatSql},
    {"DATALENGTH", 1, 1, dataLengthSql},
    {"CHOOSE", 2, mostArguments, chooseSql},
    {"CONCAT_WS", 3, mostArguments, concatWithSql},

};

SqlType totalType(SqlType type, bool average) {
    constexpr int leastScaleOfAverage = 6;
    switch (type.family()) {
    // Types smaller than INT are totalled as INT, while BIGINT stays BIGINT.
    case Family::integer: return commonType(type, intType);
    case Family::floating: return floatType;
    default:
        if (type.kind != TypeKind::decimal) return moneyType;
        // The average of a decimal of scale 2 gets scale 6, and one of scale 8 keeps 8. A sum
        // keeps the scale of its argument.
        return decimalType(SqlType::maxPrecision, std::max(type.scale, average ? leastScaleOfAverage : 0));
    }
}

TypedSql totalSql(std::string_view name, const TypedSql& argument, bool distinct) {
    if (!argument.type.isNumber() || argument.type.kind == TypeKind::bit)
        throw serverError(invalidOperand, fmt::format("Operand data type {} is invalid for {} operator.",
                                                      argument.type.name(), lowerAscii(name)));
    const auto type = totalType(argument.type, sameText(name, "AVG"));
    // A column of units is added up in them, as SQLite holds them.
    if (const auto units = unitsColumn(argument); !distinct && !units.empty())
        return {fmt::format("tsql_{}_units_{}({})", lowerAscii(name), argument.type.scale, units), type};
    // Each type of a decimal's total has a function of its own, so that no row passes the type along as well.
    if (!distinct && type.family() == Family::decimal)
        return {fmt::format("tsql_{}_{}({})", name, type.code(), argument.sql), type};
    // Totals outside the decimal family pass the type's code along with each row.
    if (!distinct) return {fmt::format("tsql_{}({},{})", name, argument.sql, type.code()), type};
    // SQLite allows DISTINCT with one argument only, so the type cannot be passed along.
    auto sum =
        convertSql({fmt::format("sum(DISTINCT {})", argument.sql), type.isInteger() ? bigIntType : floatType}, type);
    if (sameText(name, "SUM")) return sum;
    // The average is the sum of the distinct values over their count: 1, 2, 2 and 4 give 7 over 3.
    // A NULL adds to neither.
    const TypedSql count{fmt::format("count(DISTINCT {})", argument.sql), intType};
    return convertSql(arithmeticSql(Arithmetic::divide, std::move(sum), count), type);
}

/// The part is the first argument, and the value that it is of comes last.
void requireDatePart(std::string_view function, const Operands& arguments) {
    // With fewer than two arguments there is no value beside the part, so the error is left to the
    // later check of the count.
    if (!takesDatePart(function) || arguments.size() < 2) return;
    // DATEDIFF counts the boundaries of a part between values of any type.
    const bool counts = sameText(function, "DATEDIFF") || sameText(function, "DATEDIFF_BIG");
    const auto type = counts ? std::nullopt : std::optional{arguments.back().type};
    // datePartSql writes a part as a plain number, which is read back here. A first argument that
    // does not parse as one goes unchecked.
    if (const auto part = tryParseInteger(arguments.front().sql))
        requireDatePart(function, static_cast<int>(*part), type);
}

} // namespace

bool givesNull(const Builtin& builtin, const Arguments& arguments) {
    // The last argument is the result type's code and is left out. With three arguments before it
    // and lastTakesNull set, a NULL at index 2 is let through, but one at 0 or 1 still gives NULL.
    const auto count = arguments.size() - 1;
    for (std::size_t index = 0; index < count; ++index)
        if (arguments.isNull(index) && !(builtin.lastTakesNull && index + 1 == count)) return true;
    return false;
}

bool takesDatePart(std::string_view function) {
    return isOneOf(function, {"DATEADD", "DATEDIFF", "DATEDIFF_BIG", "DATEPART", "DATENAME"});
}

TypedSql datePartSql(std::string_view word) {
    const auto part = findDatePart(word);
    if (!part) throw serverError(unknownDatePart, fmt::format("'{}' is not a recognized datepart option.", word));
    return {std::to_string(*part), intType};
}

/// DATEADD moves the clock of a DATETIMEOFFSET, and keeps its offset.
TypedSql zonedAgain(TypedSql moved, const TypedSql& original) {
    // The digits of the second are those of the original, which is also passed along because the
    // moved value no longer has an offset.
    const SqlType type{TypeKind::dateTimeOffset, original.type.size};
    return {fmt::format("tsql_zoned_again({},{},{})", moved.sql, original.sql, type.code()), type};
}

/// DATEPART and DATENAME of TZOFFSET; a DATETIME2 has UTC's.
TypedSql offsetSql(std::string_view name, TypedSql value) {
    const bool named = sameText(name, "DATENAME");
    const SqlType result = named ? SqlType{TypeKind::nVarChar, 30} : intType;
    const auto type = parameterType('z', value.type);
    const auto zoned = convertSql(std::move(value), type);
    return {fmt::format("tsql_zoned_offset({},{})", zoned.sql, named ? 1 : 0), result};
}

std::optional<TypedSql> functionSql(std::string_view name, Operands arguments) {
    // Comes before any count is checked, so an unsuitable part is reported ahead of a surplus
    // argument.
    requireDatePart(name, arguments);
    if (sameText(name, "DATEADD") && arguments.size() == 3 && arguments.back().type.isZoned()) {
        // Copied before the argument is replaced, since zonedAgain needs the offset.
        const auto original = arguments.back();
        arguments.back() = convertSql(original, {TypeKind::dateTime2, original.type.size});
        // The inner call sees a DATETIME2, so it does not enter this branch again. Its result is
        // used unchecked, which relies on DATEADD being among the builtins.
        return zonedAgain(*functionSql(name, std::move(arguments)), original);
    }
    if (isOneOf(name, {"DATEPART", "DATENAME"}) && arguments.size() == 2) {
        const auto part = tryParseInteger(arguments.front().sql);
        if (part && isOffsetPart(static_cast<int>(*part))) return offsetSql(name, std::move(arguments.back()));
    }
    for (const auto& function : inlined) {
        if (!sameText(function.name, name)) continue;
        requireCount(name, arguments.size(), function.least, function.most);
        return function.write(std::move(arguments));
    }
    for (const auto builtins : {textFunctions(), numberFunctions(), dateFunctions()})
        for (const auto& builtin : builtins)
            if (sameText(builtin.name, name)) return builtinSql(builtin, std::move(arguments));
    return std::nullopt;
}

bool readsClock(std::string_view name) {
    // NEWID and RAND read no clock, but their results do not follow from their arguments either.
    return isOneOf(name, {"GETDATE", "CURRENT_TIMESTAMP", "GETUTCDATE", "SYSDATETIME", "SYSUTCDATETIME",
                          "SYSDATETIMEOFFSET", "NEWID", "RAND"});
}

bool isAggregate(std::string_view name) {
    return isOneOf(name, {"COUNT", "COUNT_BIG", "SUM", "AVG", "MIN", "MAX", "STRING_AGG"});
}

SqlType joinedTextType(SqlType type) {
    constexpr int maxBytes = 8000;
    // A value that is not text counts as national, so a number is joined as NVARCHAR.
    const bool national = type.kind == TypeKind::nChar || type.kind == TypeKind::nVarChar || !type.isText();
    if (type.size == SqlType::unlimited && type.isText())
        return {national ? TypeKind::nVarChar : TypeKind::varChar, SqlType::unlimited};
    // The given length is not kept: a VARCHAR(10) gives VARCHAR(8000), and an NVARCHAR(10) gives
    // NVARCHAR(4000), which fills the same number of bytes.
    return {national ? TypeKind::nVarChar : TypeKind::varChar, national ? maxBytes / 2 : maxBytes};
}

TypedSql aggregateSql(std::string_view name, std::optional<TypedSql> argument, bool distinct) {
    const bool counts = isOneOf(name, {"COUNT", "COUNT_BIG"});
    const auto countType = sameText(name, "COUNT") ? intType : bigIntType;
    // A missing argument stands for COUNT(*), which counts rows with NULLs too.
    if (counts && !argument) return {"count(*)", countType};
    // The other aggregates need their argument, and the code below dereferences it without another
    // test.
    requireCount(name, argument ? 1 : 0, 1, 1);
    if (isOneOf(name, {"SUM", "AVG"})) return totalSql(name, *argument, distinct);

    const auto key = keySql(*argument);
    // DISTINCT works on the keys, so values whose keys are equal count once.
    if (counts) return {fmt::format("count({}{})", distinct ? "DISTINCT " : "", key), countType};
    // The least or greatest of the units, read as its decimal.
    if (!unitsColumn(*argument).empty()) {
        auto units = argument->type;
        // Marks the result as still being in units, so that readSql turns it into the decimal.
        units.inUnits = true;
        return readSql({fmt::format("{}({})", name, key), units});
    }
    // The instant sorts a key that carries the value behind it.
    if (argument->type.isZoned())
        return {fmt::format("substr({}(tsql_zoned_key({})),{})", name, argument->sql, zonedKeyLength + 1),
                argument->type};
    // DISTINCT is dropped here, as duplicates do not change a least or greatest value.
    return {fmt::format("{}({})", name, key), argument->type};
}

} // namespace talvoren::tsql
