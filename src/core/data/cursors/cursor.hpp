#pragma once

#include "core/data/cursors/fetch_kind.hpp"
#include "core/data/fields/record_buffer.hpp"
#include "platform/db/connection.hpp"

#include <functional>

namespace talvoren {

/// A source of rows for a TXQuery.
class IXQuerySubCompInt {
public:
    virtual ~IXQuerySubCompInt() = default;

    virtual const std::shared_ptr<const db::Columns>& columns() const = 0;
    /// Whether a row is current afterwards.
    virtual bool Fetch(FetchKind kind) = 0;
    /// Only while one is current.
    virtual FetchedRow row() const = 0;
};

/// The direct cursor: walks a result that was fetched whole.
class TKavrinADOQuery final : public IXQuerySubCompInt {
public:
    explicit TKavrinADOQuery(std::shared_ptr<const db::ResultSet> result) : result_{std::move(result)} {}

    const std::shared_ptr<const db::Columns>& columns() const override { return result_->sharedColumns(); }
    bool Fetch(FetchKind kind) override;
    FetchedRow row() const override { return {result_, result_->row(static_cast<std::size_t>(position_))}; }

    std::size_t rowCount() const { return result_->rowCount(); }

private:
    std::shared_ptr<const db::ResultSet> result_;
    std::ptrdiff_t position_ = 0; ///< From -1, before the first row, to the row count.
};

/// The direct cursor of a dataset that reads forwards: its rows come a packet at a time as they are reached, so a
/// result of any size holds one packet. A move back behind the packet reads the result again from its start.
class TStreamedQuery final : public IXQuerySubCompInt {
public:
    /// Gives the query's rows from their start again.
    using Open = std::function<std::unique_ptr<db::RowStream>()>;

    /// Reads the first packet of `rows`.
    TStreamedQuery(std::unique_ptr<db::RowStream> rows, Open again, std::size_t packetRows);

    const std::shared_ptr<const db::Columns>& columns() const override { return packet_->sharedColumns(); }
    bool Fetch(FetchKind kind) override;
    FetchedRow row() const override;

private:
    void restart(std::unique_ptr<db::RowStream> rows);
    /// False at the end, where the packet stays.
    bool readPacket();
    bool seek(std::ptrdiff_t position);
    std::ptrdiff_t packetEnd() const { return first_ + static_cast<std::ptrdiff_t>(packet_->rowCount()); }

    Open again_;
    std::size_t packetRows_;
    std::unique_ptr<db::RowStream> stream_; ///< Null once the rows have ended.
    std::shared_ptr<const db::ResultSet> packet_;
    std::ptrdiff_t first_ = 0;    ///< The place of the packet's first row in the result.
    std::ptrdiff_t position_ = 0; ///< From -1, before the first row, to the row count.
};

} // namespace talvoren
