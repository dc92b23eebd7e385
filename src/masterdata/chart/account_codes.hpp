#pragma once

#include <string>
#include <string_view>

// The codes of the chart of accounts, such as 120-01-001, under the current session's levels.

namespace talvoren {

inline constexpr char levelSeparator = '-';

/// One 'X' for each digit of each level, the levels joined by the separator: levels 3, 2, 3 give "XXX-XX-XXX".
/// Empty unless the levels are fixed.
std::string SeviyeSablonu();

/// The first level of a code: 120 of 120-01-001.
std::string_view mainAccountOf(std::string_view code);

/// Whether the code fits the levels. With fixed levels, one without separators gets them: 12001 becomes 120-01.
bool MuhHesapKoduFormatla(std::string& code);

/// Whether `parent` ends on a level boundary of `code`, which may be a level template: one 'X' for each digit, the
/// levels joined by the separator. Anything but the empty text fits an empty `code`.
bool HesapKoduUyumlu(std::string_view parent, std::string_view code);

struct ParentAccount {
    bool takesPostings = false; ///< So no account can stand below it.
    bool exists = false;        ///< Also true for a main account, which needs none.
    bool topLevel = false;      ///< The code itself is a main account's.
};

ParentAccount UstHesapKontrol(std::string_view code);

} // namespace talvoren
