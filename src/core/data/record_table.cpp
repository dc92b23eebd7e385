#include "core/data/record_table.hpp"

#include <algorithm>

namespace talvoren::detail {
namespace {

/// A table is read by a few statements, from the databases of a few sessions.
constexpr std::size_t mostShapes = 16;

} // namespace

void readField(const TField& field, bool& member) {
    member = field.DataType() == TFieldType::ftString ? field.AsChar() == 'E' : field.AsBoolean();
}

std::shared_ptr<const ColumnMap::Positions> ColumnMap::positionsIn(const TXKavSet& dataset,
                                                                   MissingColumns missing) const {
    auto positions = resolve(dataset.fieldList());
    if (missing == MissingColumns::skip) return positions;
    for (std::size_t index = 0; index < columns_.size(); ++index)
        if (!(*positions)[index]) throw EFieldNotFound{columns_[index]};
    return positions;
}

std::shared_ptr<const ColumnMap::Positions> ColumnMap::resolve(const FieldList& fields) const {
    auto shape = fields.shape();
    {
        const MutexLock lock{mutex_};
        const auto known = std::ranges::find(resolved_, shape, &Resolved::shape);
        if (known != resolved_.end()) return known->positions;
    }

    auto positions = std::make_shared<Positions>();
    for (const auto column : columns_) positions->push_back(fields.find(column));
    if (!shape) return positions;

    const MutexLock lock{mutex_};
    if (resolved_.size() == mostShapes) resolved_.erase(resolved_.begin());
    resolved_.push_back({std::move(shape), positions});
    return positions;
}

SqlText ColumnMap::columnList() const {
    SqlText list;
    for (const auto column : columns_) list.add(",", sqlName(column));
    return list;
}

} // namespace talvoren::detail
