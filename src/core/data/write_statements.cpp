/*
 * Builds insert, update and delete texts with named placeholders, and the call that tells the
 * change log about a statement. Values travel as parameters beside the text, and column names are
 * checked as SQL names before they enter it. Parameters are collected in the order in which their
 * placeholders appear.
 */
#include "core/data/write_statements.hpp"

#include "core/session/environment.hpp"
#include "core/sql/batch.hpp"
#include "core/sql/dialect.hpp"

namespace talvoren {
namespace {

SqlText placeholder(const std::string& name) {
    return sql(" :{} ", sqlName(name));
}

/// Appends a column's name as sqlName gives it.
void appendName(std::string& text, std::string_view name) {
    // The cast matters where char is signed: without it, bytes above 127 would be negative and be
    // trimmed as white.
    const auto isWhite = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!name.empty() && isWhite(name.front())) name.remove_prefix(1);
    while (!name.empty() && isWhite(name.back())) name.remove_suffix(1);
    if (!isSqlName(name)) sqlName(name); // Which throws, saying why.
    text += name;
}

WriteStatement updateWithoutCondition(const SqlText& table, std::vector<db::Parameter> values) {
    SqlText assignments;
    for (const auto& value : values)
        assignments.add(", ", sql("{} = {}", sqlName(value.name), placeholder(value.name)));
    return {sql("Update {} Set {} ", table, assignments), std::move(values)};
}

} // namespace

// Written straight into one text, since a movement's insert names its eighty columns twice.
WriteStatement insertStatement(const SqlText& table, std::vector<db::Parameter> values) {
    // Columns A and B of table T give "Insert Into T (A, B)" and "Values ( :A ,  :B )". Both loops
    // run in the same order, so each value meets its column.
    std::string text = "Insert Into " + table.str() + " (";
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (index > 0) text += ", ";
        appendName(text, values[index].name);
    }
    text += ")\r\n Values (";
    for (std::size_t index = 0; index < values.size(); ++index) {
        text += index == 0 ? " :" : ",  :";
        appendName(text, values[index].name);
        text += ' ';
    }
    text += ")\r\n";
    return {trustedSql(std::move(text), table.author()), std::move(values)};
}

WriteStatement updateStatement(const SqlText& table, std::vector<db::Parameter> values,
                               std::span<const db::Parameter> keys) {
    auto statement = updateWithoutCondition(table, std::move(values));
    SqlText condition;
    for (const auto& [column, value] : keys) {
        // In SQL a comparison with = NULL matches no row, so a null key needs IS NULL and takes no
        // parameter.
        if (db::isNull(value)) {
            condition.add("And\r\n", sql(" ({} IS NULL ) ", sqlName(column)));
            continue;
        }
        // The prefix keeps a key apart from a new value of the same column: KOD = :KOD in the
        // assignments, KOD = :WhrX_KOD in the condition. That lets a key itself be changed.
        statement.parameters.push_back({"WhrX_" + column, value});
        condition.add("And\r\n", sql(" ({} = {}) ", sqlName(column), placeholder(statement.parameters.back().name)));
    }
    statement.text += "\r\nWhere" + condition;
    return statement;
}

WriteStatement supplementUpdateStatement(const SqlText& table, std::vector<db::Parameter> values,
                                         const db::Parameter& key) {
    auto statement = updateWithoutCondition(table, std::move(values));
    // A parameter name of its own again separates key from values. The comparison is always =, so
    // the key must not be null.
    statement.parameters.push_back({"SUPPIDX", key.value});
    statement.text += sql("\r\nWhere ({} = {})", sqlName(key.name), placeholder(statement.parameters.back().name));
    return statement;
}

WriteStatement deleteStatement(const SqlText& table, std::span<const db::Parameter> keys) {
    WriteStatement statement;
    SqlText condition;
    for (const auto& key : keys) {
        if (db::isNull(key.value)) {
            condition.add("And", sql(" ({} Is Null ) ", sqlName(key.name)));
            continue;
        }
        // There are no assignments to clash with, so the key keeps its own name as the
        // parameter's.
        statement.parameters.push_back(key);
        condition.add("And", sql(" ({} = {}) ", sqlName(key.name), placeholder(key.name)));
    }
    statement.text = sql("Delete From {} Where{}", table, condition);
    return statement;
}

// The statement travels as a quoted literal, or as NULL when it is blank after trimming. SQL
// Server gets an EXEC, Oracle a procedure call, and other dialects the info followed by the
// literal. inBatch matters only on Oracle, where a call outside a batch is wrapped in a block of
// its own.
SqlText QueryInfoCall(const SqlText& statement, bool inBatch, bool logged) {
    const auto info = session().SorguBilgisiXml(logged);
    const auto text = trim(statement.str());
    const auto argument = text.empty() ? "NULL " : SqlQuote(onSqlServer() ? UpperCaseOutsideQuotes(text) : text);
    if (onSqlServer()) return sql("EXEC KVP_SETQUERYINFO {},{} \r\n", info, argument);
    if (!onOracle()) return sql("{}{}", info, argument);

    const auto call = sql("KVP_SETQUERYINFO({},{})", info, argument);
    return inBatch ? sql("\r\n{} \r\n", call) : BatchBlock({&call, 1}, dtOracle);
}

} // namespace talvoren
