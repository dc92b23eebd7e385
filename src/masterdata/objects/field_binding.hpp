#pragma once

#include "masterdata/objects/field_object.hpp"
#include "platform/automation/binding.hpp"

#include <limits>

namespace talvoren {

/// Gives a class a property for each field. `valuesOf` leads from an object to the FieldObject that holds them.
template <typename T, typename ValuesOf>
void addFields(ClassBuilder<T>& table, std::span<const FieldSpec> fields, ValuesOf valuesOf) {
    using Small = std::numeric_limits<std::int16_t>;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const auto& field = fields[index];
        const auto addAs = [&]<typename V>(const V&) {
            table.field(
                field.id, field.name, [=](T& self) -> V& { return std::get<V>(valuesOf(self)[index]); }, field.help);
        };
        std::visit(addAs, FieldObject::emptyValue(field.kind));
        if (field.kind == FieldKind::smallInteger) table.range(Small::min(), Small::max());
    }
}

/// Gives a TData2 a property for each column, which reads and writes the column's value by name: one never assigned
/// nor read gives 0, an empty text or the date 0.
template <typename T>
void addColumns(ClassBuilder<T>& table, std::span<const FieldSpec> columns) {
    for (const auto& column : columns) {
        const auto addAs = [&]<typename V>(const V&) {
            table.property(
                column.id, column.name,
                [name = column.name](T& self) { return fromVariant<V>(self.SahaDegeriAl(name)); },
                [name = column.name](T& self, const V& value) { self.SahaDegeriAta(name, value); }, column.help);
        };
        std::visit(addAs, FieldObject::emptyValue(column.kind));
    }
}

} // namespace talvoren
