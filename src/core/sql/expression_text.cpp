#include "core/sql/dialect.hpp"
#include "core/sql/spans.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr std::string_view openingMarker = "\r(";
constexpr std::string_view closingMarker = ")\r";

bool isLiteralList(std::string_view list) {
    constexpr std::string_view quotedItem = "'";
    // The extra comma stays inside a literal or comment that is left open, which then fails as an item.
    const auto closed = std::string{list} + ",";
    std::string items;
    for (const auto& span : splitSql(closed)) items += span.kind == SpanKind::literal ? quotedItem : span.text;
    if (!items.ends_with(',')) return false;
    items.pop_back();
    return !items.empty() && std::ranges::all_of(split(items, ","), [&](const std::string& item) {
        return trim(item) == quotedItem || tryParseFloat(item);
    });
}

} // namespace

bool IsSqlExprText(std::string_view text) {
    const auto opening = text.find(openingMarker);
    const auto closing = text.rfind(closingMarker);
    if (opening == std::string_view::npos || closing == std::string_view::npos || closing < opening) return false;
    const auto start = opening + openingMarker.size();
    return isBlank(text.substr(0, opening)) && isBlank(text.substr(closing + closingMarker.size())) &&
           isLiteralList(text.substr(start, closing - start));
}

int SqlExprKind(std::string_view text) {
    return IsSqlExprText(text) ? sqlExprKindList : 0;
}

std::string StripSqlExprMarkers(std::string_view text) {
    return replaceFirst(replaceFirst(text, openingMarker, ""), closingMarker, "");
}

SqlText SqlExprToText(const SqlText& text) {
    // The markers are parentheses with white space outside them.
    return IsSqlExprText(text.str()) ? trustedSql(trim(text.str())) : text;
}

SqlText SqlValueOrExpr(std::string_view text) {
    return IsSqlExprText(text) ? trustedSql(std::string{text}) : SqlQuote(text);
}

} // namespace talvoren
