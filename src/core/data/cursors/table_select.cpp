/*
 * Writes the SQL with which a table is read packet by packet. The conditions from beyond and
 * matching are handed back to statement, which joins them with the filter, the table list and the
 * sort order. Sort order and boundary both take their direction from readsUpwards; if they
 * disagreed, packets would skip or repeat rows. The boundary conditions treat NULL as lower than
 * any value.
 */
#include "core/data/cursors/table_select.hpp"

#include "core/data/fields/cells.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/date_text.hpp"

namespace talvoren {
namespace {

/// To the millisecond: a coarser boundary would make a packet repeat rows.
SqlText exactDateLiteral(DateTime value) {
    const auto time = value.timeOfDay();
    if (onOracle()) return time == TimeOfDay{} ? DateTimeToSqlStr(true, value) : DateTimeToSqlLiteral(value);
    if (value.isSet() && time.second == 0 && time.millisecond == 0) return DateTimeToSqlStr(true, value);
    return SqlQuote(formatDateTime("yyyymmdd hh:nn:ss.zzz", value));
}

SqlText literal(const db::Value& value) {
    const auto* date = std::get_if<DateTime>(&value);
    return date ? exactDateLiteral(*date) : cellLiteral(value);
}

SqlText equals(const IndexField& field, const db::Value& value) {
    // A comparison with = is never true for NULL in SQL, so it needs IS.
    if (db::isNull(value)) return sql("{} IS {}", sqlName(field.name), NullSqlLiteral());
    return sql("{} = {}", sqlName(field.name), literal(value));
}

SqlText follows(const IndexField& field, const db::Value& value, bool upwards) {
    const auto name = sqlName(field.name);
    // Upwards from NULL come all rows with a value. Downwards nothing is lower, so the condition
    // is one that no row meets.
    if (db::isNull(value)) return upwards ? sql("{} IS NOT {}", name, NullSqlLiteral()) : " 0 = 1 ";
    if (upwards) return sql("({0} > {1} And {0} IS NOT {2})", name, literal(value), NullSqlLiteral());
    return sql("({0} < {1} Or {0} IS {2})", name, literal(value), NullSqlLiteral());
}

bool readsUpwards(const IndexField& field, TableSelect::Order order) {
    // An ascending field read forwards and a descending one read backwards both go upwards; the
    // other two pairs go downwards.
    return field.descending == (order == TableSelect::Order::backwards);
}

SqlText tablePart(const TableSelect& select) {
    SqlText tables;
    for (const auto& table : split(select.TableName, ",")) {
        if (isBlank(table)) continue;
        const auto name = sqlName(table);
        // Outside SQL Server each part of a name is quoted by itself: A.B becomes "A"."B".
        tables.add(",", select.type == dtMsSQL ? name : trustedSql('"' + replaceAll(name.str(), ".", "\".\"") + '"'));
    }
    return select.type == dtMsSQL ? tables + " With(NoLock) " : tables;
}

SqlText wherePart(const SqlText& filter, const SqlText& condition) {
    SqlText pieces;
    // The brackets keep an Or inside the filter from escaping the And that follows.
    if (!filter.empty()) pieces = sql(" ({})", filter);
    if (!condition.empty()) pieces.add(" And ", "\r\n" + condition);
    return pieces.empty() ? pieces : sql("\r\nWhere {}\r\n", pieces);
}

SqlText orderPart(const TableSelect& select, TableSelect::Order order) {
    if (order == TableSelect::Order::none) return {};
    SqlText fields;
    for (const auto& field : select.IndexFieldNames)
        fields.add(", ", sqlName(field.column()) + (readsUpwards(field, order) ? " ASC" : SqlText{" DESC"}));
    return "ORDER BY " + fields;
}

} // namespace

SqlText TableSelect::statement(const SqlText& condition, Order order) const {
    const auto columns = SelectedFields.empty() ? " * " : sql(" {} ", SelectedFields);
    auto select =
        sql("SELECT {}FROM {}{} {}", columns, tablePart(*this), wherePart(Filter, condition), orderPart(*this, order));
    // ROWCOUNT stays set on the connection, so the batch itself puts it back to 0, which means no
    // limit.
    if (setsRowCount()) return sql("SET ROWCOUNT {}\r\n{}\r\nSET ROWCOUNT 0", MaxRecord, select);
    // Oracle numbers rows before it sorts them, so the limit has to stand outside the sorted
    // SELECT to give the first rows in key order.
    if (MaxRecord >= 0 && type == dtOracle)
        return sql("SELECT {}FROM ({}) WHERE ROWNUM <= {}", columns, select, MaxRecord);
    return select;
}

SqlText TableSelect::beyond(std::span<const db::Value> keys, Order order) const {
    SqlText terms;
    // Builds one term per key prefix, longest first. For ascending keys A, B at 1, 2 read
    // forwards: A = 1 and B > 2, or A > 1. No keys give an empty condition, and thus a read from
    // the table's edge.
    for (auto count = keys.size(); count > 0; --count) {
        SqlText term;
        for (std::size_t index = 0; index + 1 < count; ++index)
            term.add(" And ", equals(IndexFieldNames[index], keys[index]));
        const auto& last = IndexFieldNames[count - 1];
        term.add(" And ", follows(last, keys[count - 1], readsUpwards(last, order)));
        terms.add(" Or ", sql("({})", term));
    }
    return terms.empty() ? terms : sql(" ( {} ) ", terms);
}

// Fewer keys than index fields match on the leading ones. There must not be more, since each key
// is paired with the field at its index.
SqlText TableSelect::matching(std::span<const db::Value> keys) const {
    SqlText terms;
    for (std::size_t index = 0; index < keys.size(); ++index)
        terms.add(" And ", equals(IndexFieldNames[index], keys[index]));
    return terms.empty() ? terms : sql(" ( {} ) ", terms);
}

} // namespace talvoren
