#pragma once

#include "core/data/connection/descriptor.hpp"
#include "core/data/cursors/cursor.hpp"
#include "core/data/cursors/table_select.hpp"

namespace talvoren {

/// The table cursor: pages through a table in key order. Each packet starts behind the keys of the current row, so a
/// table of any size opens at once. The keys should be unique: rows that share those of a packet's last are passed
/// over.
class TIntSQLQuery final : public IXQuerySubCompInt {
public:
    /// Reads the first packet, with the rights of the author of the dataset's SQL. EKavrinDataBaseException for a
    /// select without a table or keys.
    TIntSQLQuery(ConnectionRef connection, bool workplace, TableSelect select, SqlAuthor author);

    const std::shared_ptr<const db::Columns>& columns() const override { return packet_->columns(); }
    bool Fetch(FetchKind kind) override;
    FetchedRow row() const override { return packet_->row(); }

    /// Goes to the first row whose leading keys have these values. Without one, moves go on from where it stood.
    bool FindKey(std::span<const db::Value> values);
    /// Lets the next move go on from these keys, whether a row has them or not.
    void resumeFrom(std::vector<db::Value> keys);

private:
    using Order = TableSelect::Order;

    bool readPacket(const SqlText& condition, Order order);
    bool goToEdge(Order order);
    bool step(Order order);
    bool move(FetchKind kind);
    std::size_t positionOf(const IndexField& key) const;
    void rememberKeys();

    ConnectionRef connection_;
    bool workplace_;
    SqlAuthor author_;
    TableSelect select_;
    std::optional<TKavrinADOQuery> packet_;
    /// How the packet continues the table; `none` when it does not, as after a search.
    Order order_ = Order::forwards;
    bool packetAtEdge_ = true; ///< It begins with the table's first row in its order.
    bool emptyAtOpen_ = false;
    std::vector<db::Value> boundary_;
};

} // namespace talvoren
