#pragma once

#include "core/data/errors.hpp"

namespace talvoren {

/// A failure's text for where there is little room: that of a statement would crowd out what was wrong with it.
inline std::string reasonOf(const std::exception& failure) {
    const auto* ofDatabase = dynamic_cast<const EKavDataBaseError*>(&failure);
    const bool beginsWithStatement = ofDatabase && !dynamic_cast<const EForeignKeyError*>(&failure);
    return beginsWithStatement ? ofDatabase->cause() : failure.what();
}

} // namespace talvoren
