#pragma once

#include <string>
#include <string_view>

// TBLKULLANP holds names and passwords only in these forms. Blanks around a name or a password never count.

namespace talvoren {

/// Blind to case, and reversible with the keys of the current session's settings. Rows of the old method keep their
/// passwords this way too.
std::string storedUserName(std::string_view name);

/// A salted Argon2id hash, which names its own cost: another text at each call. It takes the time and memory that the
/// current session's settings give, which is what slows down whoever guesses.
std::string SifreOzeti(std::string_view password);
/// Whether the stored form was made from the password: by SifreOzeti, or as the 32-bit digest that rows of the new
/// method held before.
bool isStoredFormOf(std::string_view stored, std::string_view password);
/// Made by SifreOzeti. The older digest is one that many passwords share, so a login that proves it replaces it.
bool isHashed(std::string_view stored);

} // namespace talvoren
