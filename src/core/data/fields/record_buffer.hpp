#pragma once

#include "platform/db/result_set.hpp"

namespace talvoren {

/// A row of a result, which it keeps alive.
struct FetchedRow {
    std::shared_ptr<const db::ResultSet> result;
    std::span<const db::Value> cells;
};

/// The values of a dataset's current record. It reads from the fetched row, and copies that only to change it.
class RecordBuffer {
public:
    /// NULL for what was never fetched or put.
    const db::Value& operator[](std::size_t index) const {
        static const db::Value null;
        const auto cells = own_.empty() ? fetched_.cells : std::span{own_};
        return index < cells.size() ? cells[index] : null;
    }

    void show(FetchedRow row) {
        fetched_ = std::move(row);
        own_.clear();
    }

    void put(std::size_t index, db::Value value) {
        if (own_.empty()) own_.assign(fetched_.cells.begin(), fetched_.cells.end());
        if (index >= own_.size()) own_.resize(index + 1);
        own_[index] = std::move(value);
    }

    void clear() { show({}); }

private:
    FetchedRow fetched_;
    std::vector<db::Value> own_;
};

} // namespace talvoren
