#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"

namespace talvoren::tsql {
namespace {

inline constexpr Failure attributeWithoutRow{
    {"42000", 6864},
    "Row tag omission (empty row tag name) cannot be used with attribute-centric FOR XML serialization."};

constexpr SqlType xmlTextType{TypeKind::nVarChar, SqlType::unlimited};

/// The value as text that XML can hold; quotes too in an attribute.
std::string escapedSql(TypedSql value, bool attribute) {
    auto sql = convertSql(std::move(value), xmlTextType).sql;
    constexpr std::pair<std::string_view, std::string_view> entities[] = {
        {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\r", "&#x0D;"}};
    for (const auto& [plain, entity] : entities)
        sql = fmt::format("replace({},{},{})", sql, literalSql(std::string{plain}), literalSql(std::string{entity}));
    if (attribute) sql = fmt::format("replace({},'\"','&quot;')", sql);
    return sql;
}

/// A piece of markup, as an SQL literal: names come from the query's text.
std::string markup(std::string_view before, std::string_view name, std::string_view after) {
    return literalSql(fmt::format("{}{}{}", before, name, after));
}

bool isText(std::string_view name) {
    return name.empty() || name == "*" || sameText(name, "text()");
}

} // namespace

/// Each row becomes its element, and its columns elements within, or attributes for names that begin with @, or text
/// for those without a name. The rows are joined in their order; none give NULL.
Selection Binder::xmlPath(const ast::XmlPath& path, const Selection& rows) {
    auto source = derived(rows);
    std::string attributes = "''";
    std::string content = "''";
    for (const auto& column : source.columns) {
        const auto& name = column.name;
        if (!name.empty() && name.front() == '@') {
            if (path.row.empty()) fail(attributeWithoutRow);
            attributes += fmt::format("||ifnull({}||{}||'\"','')", markup(" ", name.substr(1), "=\""),
                                      escapedSql(column.value, true));
        } else if (isText(name)) {
            content += fmt::format("||ifnull({},'')", escapedSql(column.value, false));
        } else {
            content += fmt::format("||ifnull({}||{}||{},'')", markup("<", name, ">"), escapedSql(column.value, false),
                                   markup("</", name, ">"));
        }
    }
    auto row = content;
    if (!path.row.empty())
        row = fmt::format("{}||{}||'>'||{}||{}", markup("<", path.row, ""), attributes, content,
                          markup("</", path.row, ">"));
    auto sql = fmt::format("group_concat({},'')", row);
    if (path.root) sql = fmt::format("{}||{}||{}", markup("<", *path.root, ">"), sql, markup("</", *path.root, ">"));
    Selection xml{.rest = " FROM " + source.sql, .atMostOneRow = true};
    xml.columns.push_back({.value = {sql, xmlTextType}});
    return xml;
}

} // namespace talvoren::tsql
