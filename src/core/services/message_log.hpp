#pragma once

#include <string_view>

namespace talvoren {

class TBasisClass;

/// Appends one line to messages.log in the environment's data folder: the time, the database, the label and the text,
/// whose line breaks become blanks. It keeps what no window showed and the full report of every error. Whether the
/// line could be written: there is no log without a data folder.
bool appendToMessageLog(const TBasisClass& environment, std::string_view label, std::string_view text);

} // namespace talvoren
