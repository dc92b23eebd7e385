/*
 * Builds the message for a bad list index and throws warnings by function call.
 */
#include "platform/base/errors.hpp"

#include <fmt/core.h>

namespace talvoren {

EListError::EListError(std::int64_t index) : Exception{fmt::format("List index out of bounds ({})", index)} {}

void RaiseWarning(const std::string& text) {
    throw EKavrinWarning{text};
}

} // namespace talvoren
