#pragma once

#include "platform/automation/object.hpp"

namespace talvoren::vbscript {

/// WScript.Arguments: what follows the file on the command line. Named has those written /NAME or /NAME:VALUE whose
/// NAME is a word, so that a path such as /tmp/orders.csv stays unnamed; Unnamed has the others.
Ref<Object> makeArguments(const std::vector<std::string>& arguments);

} // namespace talvoren::vbscript
