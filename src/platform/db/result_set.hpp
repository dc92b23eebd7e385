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
    /// The name a field of the column gets, in upper case: COLUMN and its position for an unnamed one, NAME_1 for a
    /// name's second use.
    std::string uniqueName(std::size_t index) const;
    /// The first column whose unique name that is, in any case.
    std::optional<std::size_t> findUnique(std::string_view name) const;

private:
    std::vector<Column> columns_;
    std::unordered_map<std::string, std::size_t, CaseBlindHash, CaseBlindEqual> indexes_;
    /// Only the unique names that are not the column's own: they are made once for all results of the shape.
    std::unordered_map<std::string, std::size_t, CaseBlindHash, CaseBlindEqual> madeUpNames_;
    /// For each column, how many before it share its name.
    std::vector<std::uint32_t> earlierUses_;
};

/// The text of a decimal cell that its double does not hold whole, by the cell's index in the rows.
struct ExactDecimal {
    std::size_t cell = 0;
    std::string digits;
};

/// Rows fetched whole. They owe nothing to their connection and may go to another thread.
class ResultSet {
public:
    /// `cells` holds the rows one after another; `exact`, in the order of its cells, those of more digits.
    ResultSet(std::shared_ptr<const Columns> columns, std::vector<Value> cells, std::vector<ExactDecimal> exact = {});

    const Columns& columns() const { return *columns_; }
    const std::shared_ptr<const Columns>& sharedColumns() const { return columns_; }
    std::size_t rowCount() const { return cells_.empty() ? 0 : cells_.size() / columns_->size(); }
    /// EListError outside the rows.
    std::span<const Value> row(std::size_t index) const;
    /// All the digits of a decimal that has more than its double holds ("12345678901234567890.1234567890"); nothing
    /// for any other cell, which its value holds exactly.
    std::optional<std::string_view> exactDecimal(std::size_t row, std::size_t column) const;

private:
    std::shared_ptr<const Columns> columns_;
    std::vector<Value> cells_;
    std::vector<ExactDecimal> exact_;
};

} // namespace talvoren::db
