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

/// Gives a record whose values are kept by column name, such as a TData2, a property for each field: it reads and
/// writes the value of the column of its name, as the field's type.
template <typename T>
void addColumns(ClassBuilder<T>& table, std::span<const FieldSpec> fields) {
    for (const auto& field : fields) {
        const auto addAs = [&]<typename V>(const V&) {
            table.property(
                field.id, field.name, [name = field.name](T& self) { return fromVariant<V>(self.SahaDegeriAl(name)); },
                [name = field.name](T& self, const V& value) { self.SahaDegeriAta(name, value); }, field.help);
        };
        std::visit(addAs, FieldObject::emptyValue(field.kind));
    }
}

} // namespace talvoren
