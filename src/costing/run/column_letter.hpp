#pragma once

#include "core/data/dataset.hpp"

namespace talvoren {

/// The first letter of a code column, upper-cased; `otherwise` when the column is empty.
char columnLetter(const TXKavSet& row, std::string_view column, char otherwise = 'H');

} // namespace talvoren
