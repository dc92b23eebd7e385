#include "core/sql/dialect.hpp"

#include "core/session/environment.hpp"
#include "core/sql/first_row.hpp"
#include "core/sql/outline.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

namespace talvoren {
namespace {

constexpr DateTime firstOfJanuary1900{2};

SqlText integerText(std::string_view value) {
    if (const auto whole = tryParseInteger(value)) return toSql(*whole);
    return FloatToSqlStr(parseFloat(value, currentFormats()));
}

SqlText likePattern(std::string_view before, std::string_view text, std::string_view after) {
    const std::string_view wildcards = onSqlServer() ? "%_[" : "%_";
    const bool needsEscapes = text.find_first_of(wildcards) != std::string_view::npos;
    std::string pattern{before};
    for (const char c : text) {
        if (needsEscapes && (c == '\\' || wildcards.find(c) != std::string_view::npos)) pattern += '\\';
        pattern += c;
    }
    pattern += after;
    return needsEscapes ? sql("{} ESCAPE '\\'", pattern) : SqlQuote(pattern);
}

} // namespace

bool onSqlServer() {
    return !sessionOrNull() || session().VeriTabaniTipi == dtMsSQL;
}

bool onOracle() {
    return sessionOrNull() && session().VeriTabaniTipi == dtOracle;
}

std::string EscapeSqlQuotes(std::string_view text) {
    return replaceAll(text, "'", "''");
}

SqlText SqlQuote(std::string_view text) {
    return toSql(text);
}

SqlText SQLDegerVeyaNull(std::string_view text) {
    return isBlank(text) ? "Null" : SqlQuote(text);
}

SqlText NullSqlLiteral() {
    return " NULL ";
}

SqlText likePrefix(std::string_view text) {
    return likePattern("", text, "%");
}

SqlText likeSuffix(std::string_view text) {
    return likePattern("%", text, "");
}

SqlText likeAnywhere(std::string_view text) {
    return likePattern("%", text, "%");
}

SqlText SqlNullFuncName() {
    if (onSqlServer()) return " IsNull";
    return " NVL";
}

SqlText SqlIsNull(const SqlText& expression, TFieldType type) {
    return sql("{}({}, {}) ", SqlNullFuncName(), expression, SqlEmptyValue(type, true));
}

SqlText SqlEmptyValue(TFieldType type, bool useChr0) {
    if (IsNumericFieldType(type)) return " 0 ";
    if (onSqlServer()) return " '' ";
    if (IsDateFieldType(type)) return sql(" {} ", sqlDate(firstOfJanuary1900));
    if (useChr0) return " CHR(0) ";
    return " '' ";
}

SqlText SqlValueText(std::string_view value, TFieldType type, bool useChr0) {
    if (!IsNumericFieldType(type)) return value.empty() && onOracle() ? SqlEmptyValue(type, useChr0) : SqlQuote(value);
    if (isBlank(value)) return SqlEmptyValue(type, useChr0);
    return type == TFieldType::ftFloat ? FloatToSqlStr(SafeStrToFloat(value)) : integerText(value);
}

SqlText SqlDboPrefix() {
    return onSqlServer() ? "DBO." : SqlText{};
}

SqlText SqlConcatOperator() {
    if (onSqlServer()) return " + ";
    return " || ";
}

SqlText SqlSubString(const SqlText& expression, const SqlText& start, const SqlText& length) {
    return sql(" {}({},{},{}) ", onSqlServer() ? "SubString" : SqlText{"SubStr"}, expression, start, length);
}

SqlText SqlSubString(const SqlText& expression, int start, int length) {
    return SqlSubString(expression, toSql(start), toSql(length));
}

SqlText QualifiedTableName(std::string_view owner, std::string_view table) {
    const auto database = sqlName(owner);
    auto name = sqlName(table);
    if (sameText(database.str(), "KAVRIN") && sameText(name.str(), "DOVIZ") && sessionOrNull() && session().YTLSirket())
        name = "YTLDOVIZ";
    return onSqlServer() ? sql("{}..{}", database, name) : sql("{}.{}", database, name);
}

SqlText RecipeSpExtraArgs() {
    return onSqlServer() ? ",1,0,0" : SqlText{};
}

SqlText NoLockHint() {
    if (onSqlServer()) return " WITH (NOLOCK) ";
    return " ";
}

SqlText AddNoLockHint(const SqlText& query) {
    if (!onSqlServer()) return query;
    const SqlOutline outline{query.str()};
    const auto tables = outline.GetClauseText(StatementKind::query, Clause::from);
    if (!outline.hasWord("SELECT") || !tables || tables->text.empty() || tables->hinted) return query;
    // Behind a join's condition it would be no valid SQL.
    if (SqlOutline{tables->text}.hasWord("JOIN")) return query;
    return trustedSql(std::string{query.str()}.insert(tables->position + tables->text.size(), NoLockHint().str()));
}

SqlText SqlFirstRowOnly(const SqlText& query) {
    const auto& text = query.str();
    const auto start = text.find_first_not_of(" \t\r\n");
    constexpr std::string_view select = "SELECT";
    if (start == std::string::npos || !sameText(std::string_view{text}.substr(start, select.size()), select) ||
        text.size() == start + select.size() || !isBlank(text.substr(start + select.size(), 1)))
        throw EConvertError{"Not a query: " + text};
    if (onOracle()) return sql("SELECT * FROM ({}) WHERE ROWNUM < 2", query);
    return trustedSql(std::string{text}.insert(start + select.size(), " TOP 1"), query.author());
}

SqlText SqlWorkplaceMarker() {
    return sessionOrNull() && session().WorkPlaceVarmi ? "\r\n/* KAVRIN_WORKPLACE_SYSTEM */\r\n" : SqlText{};
}

} // namespace talvoren
