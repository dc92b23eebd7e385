/*
 * Binds a fixed list of values to scripts by count, index and enumeration.
 */
#include "platform/vbscript/objects/collection.hpp"

#include "platform/automation/binding.hpp"

namespace talvoren::vbscript {

const Class& Collection::staticClass() {
    // Built on the first call and shared by all collections.
    static const Class table = Class::of<Collection>("ICollection")
                                   .property(defaultMemberId, "Item(Index)", &Collection::item, "Counted from 0")
                                   .property("Count", &Collection::count, "The number of items")
                                   .property("Length", &Collection::count, "The same as Count")
                                   .items(&Collection::items_)
                                   .build();
    return table;
}

Variant Collection::item(std::int32_t index) const {
    // With three items 0 to 2 are valid, and an empty list has no valid index. The sign is checked
    // before the cast, which would make -1 huge.
    if (index < 0 || index >= std::ssize(items_)) throw AutomationError{ResultCode::BadIndex};
    return items_[static_cast<std::size_t>(index)];
}

} // namespace talvoren::vbscript
