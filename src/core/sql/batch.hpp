#pragma once

#include "core/session/session_values.hpp"
#include "core/sql/sql_text.hpp"

// What a statement goes through on its way to the connection. None of it touches the inside of a literal, the
// conversion of Turkish letters apart.

namespace talvoren {

/// "$n" becomes parameter n in quotes and "#n" the parameter as it stands, for n from 0 to 9. What a parameter brings
/// in is not expanded again.
SqlText ExpandMacros(const SqlText& text, std::span<const std::string> parameters);
std::string UpperCaseOutsideQuotes(std::string_view text);
/// BEGIN, each statement with its semicolon, END.
SqlText BatchBlock(std::span<const SqlText> statements, TDataBaseType type);

/// Lets a batch wait long for its locks, if it carries the workplace marker or when forced.
std::string WrapSqlBatch(bool force, bool oracle, std::string_view text);
/// Unless the session's character conversion is on, writes the Turkish letters as a database without them keeps them.
std::string Cp1254ToLatin1Wide(std::string_view text);
/// The same for a value bound to a statement, which is not trimmed: it is stored as it would be as a literal.
std::string withLatin1Twins(std::string text);
std::string PrepareSqlText(bool force, TDataBaseType type, std::string_view text);

} // namespace talvoren
