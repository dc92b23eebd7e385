#pragma once

#include "core/sql/field_type.hpp"
#include "core/sql/sql_text.hpp"

// Pieces of SQL in the dialect of the current session; SQL Server's when there is none.

namespace talvoren {

bool onSqlServer();
bool onOracle();

std::string EscapeSqlQuotes(std::string_view text);
SqlText SqlQuote(std::string_view text);
/// The quoted text, or Null when it is blank.
SqlText SQLDegerVeyaNull(std::string_view text);
SqlText NullSqlLiteral();

/// " IsNull" or " NVL".
SqlText SqlNullFuncName();
/// The expression, with the type's empty value in place of NULL.
SqlText SqlIsNull(const SqlText& expression, TFieldType type);
/// Oracle takes '' for NULL, so CHR(0) can be asked for as its empty text.
SqlText SqlEmptyValue(TFieldType type, bool useChr0);
/// A value given as text, as a literal of the type. EConvertError when an integer's text is no number.
SqlText SqlValueText(std::string_view value, TFieldType type, bool useChr0);

/// What stands before the name of a database function.
SqlText SqlDboPrefix();
SqlText SqlConcatOperator();
SqlText SqlSubString(const SqlText& expression, const SqlText& start, const SqlText& length);
SqlText SqlSubString(const SqlText& expression, int start, int length);
/// A table of another database. KAVRIN's DOVIZ is YTLDOVIZ for companies after 2004.
SqlText QualifiedTableName(std::string_view owner, std::string_view table);
/// The last arguments of RECETEGETIR.
SqlText RecipeSpExtraArgs();

/// " WITH (NOLOCK) " on SQL Server, else a blank.
SqlText NoLockHint();
/// On SQL Server, the query with the hint behind its first FROM list, unless that has a JOIN.
SqlText AddNoLockHint(const SqlText& query);
/// Appended to a statement, it lets that wait for locks in a company that runs the workplace system.
SqlText SqlWorkplaceMarker();

std::string DbDateFormat();
/// Without quotes; empty for a date that is not set.
std::string DateToDbStr(DateTime date);
/// Quoted; '' for a date that is not set. The time is to the minute, on Oracle to the second.
SqlText DateTimeToSqlStr(bool withTime, DateTime value);
/// The date, the time or both, as far as the value has them; NULL when it is not set.
SqlText DateTimeToSqlLiteral(DateTime value);
/// From the database's date format to the session's; empty for a text that is no date.
std::string DbDateStrToShortDate(std::string_view text);
/// The same, as a person reads dates (the home's locale).
std::string DbDateStrToShownDate(std::string_view text);
/// Up to 14 decimals and at least one: 12.0. ERangeError for infinity and NaN.
SqlText FloatToSqlStr(double number);

// A multiple-choice lookup hands its choices on in place of one value, as "\r('A','B')\r". Only a list of literals
// counts as such an expression, so that no outside text can pass as SQL by carrying the markers.

inline constexpr int sqlExprKindList = 10;

bool IsSqlExprText(std::string_view text);
/// sqlExprKindList for an expression, else 0.
int SqlExprKind(std::string_view text);
std::string StripSqlExprMarkers(std::string_view text);
/// An expression as a plain list in parentheses; other SQL as it is.
SqlText SqlExprToText(const SqlText& text);
/// An expression as it is; any other text quoted.
SqlText SqlValueOrExpr(std::string_view text);

} // namespace talvoren
