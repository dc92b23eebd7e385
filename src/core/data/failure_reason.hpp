#pragma once

#include "core/data/errors.hpp"
#include "platform/db/error.hpp"

#include <exception>

namespace talvoren {

/// A failure's text for where there is little room: that of a statement would crowd out what was wrong with it.
inline std::string reasonOf(const std::exception& failure) {
    const auto* ofDatabase = dynamic_cast<const EKavDataBaseError*>(&failure);
    const bool beginsWithStatement = ofDatabase && !dynamic_cast<const EForeignKeyError*>(&failure);
    return beginsWithStatement ? ofDatabase->cause() : failure.what();
}

/// The text of the failure that began it all, without what was added on its way up: a sibling library's name, a
/// database's mark.
inline std::string firstCause(const std::exception& failure) {
    if (const auto* ofDatabase = dynamic_cast<const db::Error*>(&failure)) return ofDatabase->first().text;
    try {
        std::rethrow_if_nested(failure);
    } catch (const std::exception& cause) {
        return firstCause(cause);
    }
    return failure.what();
}

} // namespace talvoren
