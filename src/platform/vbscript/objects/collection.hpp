#pragma once

#include "platform/automation/object.hpp"

namespace talvoren::vbscript {

/// A list that scripts can count, index from 0 and go through, but not change.
class Collection : public Object {
public:
    Collection(std::string typeName, std::vector<Variant> items)
        : typeName_{std::move(typeName)}, items_{std::move(items)} {}

    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    std::string typeName() const override { return typeName_; }

private:
    std::size_t count() const { return items_.size(); }
    Variant item(std::int32_t index) const;

    std::string typeName_;
    std::vector<Variant> items_;
};

} // namespace talvoren::vbscript
