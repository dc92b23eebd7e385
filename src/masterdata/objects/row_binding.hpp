#pragma once

#include "masterdata/objects/field_binding.hpp"
#include "masterdata/objects/row_object.hpp"

namespace talvoren {

/// The start of a RowObject's class table: the members of IData, and a property for each column.
template <std::derived_from<RowObject> T>
ClassBuilder<T> rowClass(const FieldInterface& interface) {
    auto table = Class::of<T>(interface.name, interface.id);
    table.template inherits<TData>();
    addFields(table, interface.fields, [](T& self) -> FieldObject& { return self.values(); });
    return table;
}

} // namespace talvoren
