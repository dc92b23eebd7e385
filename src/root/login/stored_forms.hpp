#pragma once

#include <string>
#include <string_view>

// TBLKULLANP holds names and passwords only in these forms. They depend on the keys of the current session's settings.

namespace talvoren {

/// Blind to case and to blanks around the text. Rows of the old method keep their passwords this way too.
std::string storedUserName(std::string_view name);
/// The digest of a password, without the blanks around it.
std::string SifreOzeti(std::string_view password);

} // namespace talvoren
