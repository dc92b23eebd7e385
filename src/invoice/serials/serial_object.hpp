#pragma once

#include "invoice/serials/serial_list.hpp"
#include "platform/automation/object.hpp"

namespace talvoren {

/// A client's copy of a serial entry.
class TKalemSeri final : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit TKalemSeri(TSeriObj entry = {}) : entry_{std::move(entry)} {}

private:
    TSeriObj entry_;
};

} // namespace talvoren
