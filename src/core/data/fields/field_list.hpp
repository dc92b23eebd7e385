#pragma once

#include "core/sql/field_type.hpp"
#include "platform/db/result_set.hpp"

namespace talvoren {

/// The fields of an open dataset: the result's columns, those of the supplementary table, then the extra fields.
/// It only refers to the columns, so setting it up costs the same for any number of them.
class FieldList {
public:
    FieldList() = default;
    explicit FieldList(std::shared_ptr<const db::Columns> columns);

    /// The first `count` columns of a second table. Fields are then named TABLE.COLUMN.
    void addSupplement(std::shared_ptr<const db::Columns> columns, std::size_t count, std::string_view mainTable,
                       std::string_view table);
    /// A one-character text field, unless there is a field of that name.
    void addExtra(std::string_view name);

    std::size_t mainCount() const { return mainCount_; }
    /// Without the extra fields.
    std::size_t storedCount() const { return mainCount_ + supplementCount_; }
    std::size_t size() const { return storedCount() + extras_.size(); }
    bool isExtra(std::size_t index) const { return index >= storedCount(); }

    const db::Column& column(std::size_t index) const;
    TFieldType type(std::size_t index) const;
    /// In upper case. An unnamed column is COLUMN and its position; a name's second use is NAME_1.
    std::string name(std::size_t index) const;
    /// By a field's or its column's name, in any case.
    std::optional<std::size_t> find(std::string_view name) const;

    /// The same for all results of a statement shape, as far as the provider shares them; null when fields were added.
    std::shared_ptr<const db::Columns> shape() const { return size() == mainCount_ ? main_ : nullptr; }

private:
    std::optional<std::size_t> findMadeUpName(std::string_view name) const;

    std::shared_ptr<const db::Columns> main_;
    std::shared_ptr<const db::Columns> supplement_;
    std::size_t mainCount_ = 0;
    std::size_t supplementCount_ = 0;
    std::string mainPrefix_;
    std::string supplementPrefix_;
    std::vector<db::Column> extras_;
};

/// The kind of field that a column gets.
TFieldType fieldTypeOf(const db::Column& column);

} // namespace talvoren
