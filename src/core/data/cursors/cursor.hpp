#pragma once

#include "core/data/cursors/fetch_kind.hpp"
#include "core/data/fields/record_buffer.hpp"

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

} // namespace talvoren
