#pragma once

#include <string_view>

namespace talvoren {

/// Adds an entry to the company's audit trail. False, with nothing sent, for a company that does not log changes.
bool WriteInternalLog(std::string_view name, std::string_view message);

} // namespace talvoren
