#pragma once

#include "platform/windows/lookup_windows.hpp"

#include <memory>
#include <string>

namespace talvoren {

/// The searches of a lookup window over the sheet's table, in the current session. EConvertError for a table or field
/// that is not a name, and the lookup library's refusal for a restriction of more than 1024 characters, before any
/// search runs.
std::unique_ptr<TableLookupDesk> tableLookupDesk(const TableLookupSheet& sheet);

/// The value the person chose in the lookup window over the sheet's table; empty when cancelled, and where the session
/// opens no window, as without the lookup library.
std::string ShowRehber(const TableLookupSheet& sheet);

} // namespace talvoren
