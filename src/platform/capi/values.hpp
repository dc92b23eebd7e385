#pragma once

#include "platform/automation/object.hpp"
#include "talvoren.h"

// Values and handles on their way to and from a client. All that a client has been given stands in one table under
// numbers that are never reused, so a stale handle or a second clear finds nothing instead of freed memory.

namespace talvoren {

/// Follows a reference. InvalidArgument for an unknown type, text that is not UTF-8, or an array that contradicts
/// itself.
Variant importValue(const talvoren_value& value);
talvoren_value exportValue(const Variant& value);
void clearValue(talvoren_value& value) noexcept;

/// ObjectRequired for 0, InvalidHandle for one that is not in use.
Ref<Object> importObject(talvoren_object handle);
talvoren_object exportObject(const Ref<Object>& object);
void releaseObject(talvoren_object handle);

/// Exported values that are cleared when it ends.
class ExportedValues {
public:
    ExportedValues() = default;
    ExportedValues(const ExportedValues&) = delete;
    ExportedValues& operator=(const ExportedValues&) = delete;
    ~ExportedValues();

    void add(const Variant& value);
    const std::vector<talvoren_value>& values() const { return values_; }

private:
    std::vector<talvoren_value> values_;
};

} // namespace talvoren
