#pragma once

#include "platform/automation/binding.hpp"
#include "root/objects/data2.hpp"

namespace talvoren {

/// A property of a TData2 that keeps its value under a column's name, which may differ from the property's.
template <typename V, typename T>
void addNamedValue(ClassBuilder<T>& table, MemberId id, std::string_view name, std::string_view column,
                   std::string_view help) {
    table.property(
        id, name, [column](T& self) { return fromVariant<V>(self.SahaDegeriAl(column)); },
        [column](T& self, const V& value) { self.SahaDegeriAta(column, value); }, help);
}

/// A value as a type; an unassigned one is empty or 0.
template <typename V>
V namedValue(const TData2& record, std::string_view column) {
    return fromVariant<V>(record.SahaDegeriAl(column));
}

} // namespace talvoren
