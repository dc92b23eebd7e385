#pragma once

#include <string>
#include <string_view>

namespace talvoren::test {

/// A mail as its reader sees it: the encoded words of its headers, and the quoted-printable and base64 bodies of its
/// parts, turned back into their text. Boundaries and headers stay where they were.
std::string readableMail(std::string_view message);

std::string unquoted(std::string_view text);
/// Line breaks are skipped; decoding stops at the padding.
std::string unbased(std::string_view text);

} // namespace talvoren::test
