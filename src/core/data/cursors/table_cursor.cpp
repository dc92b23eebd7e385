/*
 * Pages through a table by running a new SELECT whenever the packet in hand cannot serve a move.
 * Fetch picks a reading order, goes to an edge of the table or one step on, and stores the keys of
 * the row it reached in boundary_. The next packet is asked for from those keys, so no server
 * cursor stays open between moves. FindKey and resumeFrom set order_ to `none`, which makes the
 * following step read afresh from boundary_.
 */
#include "core/data/cursors/table_cursor.hpp"

#include "core/data/connection/statements.hpp"
#include "core/data/errors.hpp"
#include "core/data/fields/cells.hpp"

#include <utility>

namespace talvoren {
namespace {

void liftRowLimit(db::Connection& connection) {
    try {
        connection.execute("SET ROWCOUNT 0");
    } catch (const Exception&) {
        // Swallowed: the failure of the SELECT is the one to report.
    }
}

} // namespace

TIntSQLQuery::TIntSQLQuery(ConnectionRef connection, bool workplace, TableSelect select, SqlAuthor author)
    : connection_{std::move(connection)}, workplace_{workplace}, author_{author}, select_{std::move(select)} {
    if (isBlank(select_.TableName)) throw EKavrinDataBaseException{"Table name must be set"};
    if (select_.IndexFieldNames.empty()) throw EKavrinDataBaseException{"Index field names must be set"};
    if (select_.MaxRecord < -1) throw EKavrinDataBaseException{"MaxRecord value must be -1 or greater"};
    // While this is true, moves return false without asking the database, until FindKey finds a
    // row.
    emptyAtOpen_ = !readPacket({}, Order::forwards);
}

bool TIntSQLQuery::readPacket(const SqlText& condition, Order order) {
    const auto statement = select_.statement(condition, order);
    try {
        auto rows = StatementTarget{*connection_, select_.type, workplace_, author_}.OpenADOQuery(statement);
        if (!rows) throw EKavrinDataBaseException{"The statement returned no result set"};
        packet_.emplace(std::move(rows));
    } catch (const Exception&) {
        // The batch resets the limit in its last line, which a failed SELECT may never reach;
        // later statements on this connection would then be cut short.
        if (select_.setsRowCount()) liftRowLimit(*connection_);
        throw;
    }
    order_ = order;
    packetAtEdge_ = condition.empty();
    return packet_->rowCount() > 0;
}

bool TIntSQLQuery::Fetch(FetchKind kind) {
    if (kind == FetchKind::current) return packet_->Fetch(kind);
    if (emptyAtOpen_ || !move(kind)) return false;
    rememberKeys();
    return true;
}

bool TIntSQLQuery::move(FetchKind kind) {
    // Backward packets arrive in reverse, so `last` is the first row of one and `prior` is a step
    // onwards in it.
    const auto order = kind == FetchKind::first || kind == FetchKind::next ? Order::forwards : Order::backwards;
    return kind == FetchKind::first || kind == FetchKind::last ? goToEdge(order) : step(order);
}

bool TIntSQLQuery::goToEdge(Order order) {
    return order_ == order && packetAtEdge_ ? packet_->Fetch(FetchKind::first) : readPacket({}, order);
}

bool TIntSQLQuery::step(Order order) {
    if (order_ == order) {
        if (packet_->Fetch(FetchKind::next)) return true;
        // A full packet may have more rows behind it, a shorter one ends the table: with MaxRecord
        // 50, 37 rows mean the end. At -1 everything was read at once, and cmp_equal keeps -1 from
        // matching as a huge unsigned number.
        const bool packetWasFull = std::cmp_equal(packet_->rowCount(), select_.MaxRecord);
        if (!packetWasFull) return false;
    }
    return readPacket(select_.beyond(boundary_, order), order);
}

bool TIntSQLQuery::FindKey(std::span<const db::Value> values) {
    const auto& keys = select_.IndexFieldNames;
    std::vector<db::Value> wanted;
    for (std::size_t index = 0; index < values.size() && index < keys.size(); ++index) {
        const auto& column = (*columns())[positionOf(keys[index])];
        wanted.push_back(db::isNull(values[index]) ? db::Value{} : convertedFor(column, values[index]));
    }
    const bool found =
        readPacket(select_.matching(wanted), wanted.size() == keys.size() ? Order::none : Order::forwards);
    // The packet holds just the matching rows, so a step must not walk on in it. Without a match
    // boundary_ is untouched, and moves continue from the old row.
    order_ = Order::none;
    if (found) {
        emptyAtOpen_ = false;
        rememberKeys();
    }
    return found;
}

void TIntSQLQuery::resumeFrom(std::vector<db::Value> keys) {
    boundary_ = std::move(keys);
    order_ = Order::none;
}

std::size_t TIntSQLQuery::positionOf(const IndexField& key) const {
    if (const auto index = columns()->find(key.column())) return *index;
    throw EFieldNotFound{key.name};
}

void TIntSQLQuery::rememberKeys() {
    const auto cells = row().cells;
    boundary_.clear();
    // The key fields must be among the selected columns, or positionOf throws EFieldNotFound.
    for (const auto& key : select_.IndexFieldNames) boundary_.push_back(cells[positionOf(key)]);
}

} // namespace talvoren
