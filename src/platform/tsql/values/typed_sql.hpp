#pragma once

#include "platform/tsql/values/arithmetic.hpp"
#include "platform/tsql/values/convert.hpp"

#include <vector>

// SQLite expressions with SQL Server's meaning. Each function here checks its operands' types (db::Error), converts
// them, and writes a call of the functions that every handle has. Operands must be safe to use without brackets, and
// results are. An operand may be written twice, so parameters must be numbered ("?3").

namespace talvoren::tsql {

struct TypedSql {
    std::string sql;
    SqlType type;
    /// Of a column of a stored table, whose affinity and collation SQLite applies where it is compared.
    bool stored = false;
};

/// A column's value as it is read: a column of units (SqlType::inUnits) gives its decimal.
TypedSql readSql(TypedSql column);
/// Of a decimal that readSql() read from a column of units: that column, whose integers compare, sort and add up as the
/// decimals do. Empty for any other value, and for one whose SQL was rewritten since, which may stand elsewhere.
std::string_view unitsColumn(const TypedSql& value);

/// A constant, as SQLite stores it.
std::string literalSql(const db::Value& value);

TypedSql convertSql(TypedSql value, SqlType to, Conversion how = Conversion::implicit, int style = defaultStyle);
/// The value as it is written into that column (assign).
TypedSql assignSql(TypedSql value, SqlType to, const ColumnName& into);
/// TRY_CAST and TRY_CONVERT: NULL where the value does not convert.
TypedSql tryConvertSql(TypedSql value, SqlType to, int style);
/// PARSE and TRY_PARSE: a text as a number or date by a culture's rules.
TypedSql parseSql(TypedSql text, TypedSql culture, SqlType to, bool orNull);
TypedSql arithmeticSql(Arithmetic operation, TypedSql left, TypedSql right);
TypedSql negateSql(TypedSql value);

/// Whether the value may be the text of a decimal of more digits than a double holds, which SQLite puts after every
/// number. A column never is: it turns such a text into a number as it is written, or keeps texts alone, ordered by
/// their numbers (keepsDecimalText).
bool mayBeDecimalText(const TypedSql& value);

/// The value as one side of a comparison (=, <, IN, BETWEEN) whose sides have the commonType `common`, or, with its
/// own type, as a key of ORDER BY, GROUP BY, DISTINCT or UNION. Text gets the collation, and error 468 in the
/// `operation` if it has none. Numbers are never wrapped and text never cut, so indexes stay usable.
std::string comparableSql(TypedSql value, SqlType common, std::string_view operation = "equal to");

/// What a comparison asks of its sides, which a column of units needs to take another value to its units: the first
/// side against the second, or against the rest for BETWEEN.
enum class Comparing : std::uint8_t { equal, less, lessOrEqual, greater, greaterOrEqual, between };

/// The sides of one comparison, as comparableSql() writes each. Where the first side, or any of an equality, is a
/// column of units, the others are compared in its units, so that its index serves. Where a stored numeric column is
/// among them, the decimals are left as they are, so that the column compares them by its own collation or affinity and
/// keeps its index; else, where one side may be the text of a decimal, all are compared as such texts.
std::vector<std::string> comparableSqls(std::vector<TypedSql> sides, SqlType common, std::string_view operation,
                                        Comparing comparing = Comparing::equal);

/// The value as a key of ORDER BY, GROUP BY, PARTITION BY, MIN, MAX or COUNT, by its own type: a decimal read from a
/// column of units is its units, which the column's index has in order.
std::string keySql(TypedSql value, std::string_view operation = "equal to");

/// The same, as a value that DISTINCT or UNION keeps: a decimal of more digits than a double holds becomes its text,
/// which keeps them all.
std::string distinctSql(TypedSql value, std::string_view operation = "equal to");

/// A LIKE as its test and, for an index on the text to use, the pattern's range: empty unless `withRange`, and only the
/// default collation has one. The range holds every text the test passes, so it may stand anywhere among the
/// conditions the test is ANDed with.
struct LikeSql {
    std::string test;
    std::string range;
};
LikeSql likeParts(TypedSql text, TypedSql pattern, std::optional<TypedSql> escape, bool withRange);

/// The test within its range, as one condition.
std::string likeSql(TypedSql text, TypedSql pattern, std::optional<TypedSql> escape, bool withRange);

/// A scalar subquery over `select`, whose only column is named "v". More than one row is an error.
TypedSql scalarSubquerySql(std::string_view select, SqlType type);

/// DATEADD, DATEDIFF, DATEPART and DATENAME, whose first argument is a word: pass it as datePartSql(word).
bool takesDatePart(std::string_view function);
TypedSql datePartSql(std::string_view word);

/// A call of a built-in that needs neither catalogue nor session (ISNULL, COALESCE and NULLIF among them); nothing
/// for another name.
std::optional<TypedSql> functionSql(std::string_view name, std::vector<TypedSql> arguments);

/// Whether a built-in's value changes with the time or at random, which no stored value may depend on.
bool readsClock(std::string_view name);

bool isAggregate(std::string_view name);
/// What STRING_AGG gives for values of that type.
SqlType joinedTextType(SqlType type);
/// No argument stands for the star of COUNT(*).
TypedSql aggregateSql(std::string_view name, std::optional<TypedSql> argument, bool distinct);

} // namespace talvoren::tsql
