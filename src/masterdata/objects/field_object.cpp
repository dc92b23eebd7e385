/*
 * Holds a table row as one variant per column, parallel to the column list that also generates the
 * automation properties, so a position found in the list by name indexes the values too.
 */
#include "masterdata/objects/field_object.hpp"

#include "masterdata/objects/field_binding.hpp"
#include "platform/base/letter_case.hpp"

#include <algorithm>

namespace talvoren {

FieldObject::FieldObject(const FieldInterface& interface, TKernel* kernel)
    : TMerkez{kernel}, fields_{interface.fields} {
    values_.reserve(fields_.size());
    for (const auto& field : fields_) values_.push_back(emptyValue(field.kind));
}

Class FieldObject::classOf(const FieldInterface& interface) {
    auto table = Class::of<FieldObject>(interface.name, interface.id);
    if (interface.parent == FieldInterface::Parent::IMerkez) table.inherits<TMerkez>();
    addFields(table, interface.fields, [](FieldObject& self) -> FieldObject& { return self; });
    return table.build();
}

// The alternative chosen here is the one that later std::get calls must name.
FieldObject::Value FieldObject::emptyValue(FieldKind kind) {
    switch (kind) {
    case FieldKind::text: return std::string{};
    case FieldKind::real: return 0.0;
    case FieldKind::date: return DateTime{};
    default: return 0;
    }
}

// Only the test trims: with the letters "EH", "E " stays as it is, while "X" becomes the fallback.
void FieldObject::limitTo(std::string_view name, std::string_view letters, char fallback) {
    if (auto& value = text(name); !isOneOf(trim(value), letters)) value = fallback;
}

FieldObject::Value& FieldObject::named(std::string_view name) {
    const auto field = std::ranges::find_if(fields_, [&](const FieldSpec& each) { return sameText(each.name, name); });
    // An unknown name gives the index one past the end, for which at() throws std::out_of_range.
    return values_.at(static_cast<std::size_t>(field - fields_.begin()));
}

bool isOneOf(std::string_view text, std::string_view letters) {
    return text.size() == 1 && contains(letters, text);
}

} // namespace talvoren
