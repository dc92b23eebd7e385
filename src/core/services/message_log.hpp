#pragma once

#include <string_view>

namespace talvoren {

class TBasisClass;

/// Appends one line to messages.log in the environment's data folder: the time, the database, the label and the text,
/// whose line breaks become blanks. It is the record of what no window showed and of every error's full report, and it
/// never fails: a line that cannot be written goes to standard error.
void appendToMessageLog(const TBasisClass& environment, std::string_view label, std::string_view text);

} // namespace talvoren
