#pragma once

#include "platform/base/letter_case.hpp"
#include "platform/db/value.hpp"

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace talvoren::db {

enum class ColumnType {
    bit,
    tinyInt,
    smallInt,
    integer,
    bigInt,
    floating,
    decimal,
    dateTime,
    text,
    memo,
    binary,
    blob
};

struct Column {
    std::string name; ///< Empty for an expression without an alias. Several columns may share one.
    ColumnType type = ColumnType::text;
    int size = 0;  ///< Characters of a text, bytes of a binary, digits of a decimal; else 0.
    int scale = 0; ///< Decimals of a decimal.
    bool nullable = true;
    bool identity = false;
};

/// The columns of a result. They never change, so all results of one statement shape can share them.
class Columns {
public:
    explicit Columns(std::vector<Column> columns);

    std::size_t size() const { return columns_.size(); }
    const Column& operator[](std::size_t index) const { return columns_[index]; }
    auto begin() const { return columns_.begin(); }
    auto end() const { return columns_.end(); }
    /// The first column of that name, in any case.
    std::optional<std::size_t> find(std::string_view name) const;

private:
    std::vector<Column> columns_;
    std::unordered_map<std::string, std::size_t, CaseBlindHash, CaseBlindEqual> indexes_;
};

/// Rows fetched whole. They owe nothing to their connection and may go to another thread.
class ResultSet {
public:
    /// `cells` holds the rows one after another.
    ResultSet(std::shared_ptr<const Columns> columns, std::vector<Value> cells);

    const Columns& columns() const { return *columns_; }
    const std::shared_ptr<const Columns>& sharedColumns() const { return columns_; }
    std::size_t rowCount() const { return cells_.empty() ? 0 : cells_.size() / columns_->size(); }
    /// EListError outside the rows.
    std::span<const Value> row(std::size_t index) const;

private:
    std::shared_ptr<const Columns> columns_;
    std::vector<Value> cells_;
};

} // namespace talvoren::db
