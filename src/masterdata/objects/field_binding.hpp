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

} // namespace talvoren
