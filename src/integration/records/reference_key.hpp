#pragma once

#include "core/sql/sql_text.hpp"
#include "platform/base/short_text.hpp"

namespace talvoren {

/// Ties ledger lines, staging rows and account movements to the document that made them. It begins with ModulNoMetni.
using EntegRefKey = ShortText<50>;

/// At least two digits; -1 is the working module.
std::string ModulNoMetni(int module = -1);
/// YYMMDD
std::string TarihKodu(DateTime date);
/// The working program, the first two digits of the user, and TarihKodu of the date or else of today.
std::string EntegRefKeyOnEki(DateTime date = {});

enum class KeyMatch : bool { prefix, exact };

/// A voucher's key with "_____" in place of its branch: it stands for that voucher in any branch.
bool isAnyBranchKey(std::string_view key);
/// The condition that finds the rows of a key. Those five are its only wildcards, and a blank key matches nothing.
SqlText keyCondition(std::string_view key, KeyMatch match, const SqlText& column = "ENTEGREFKEY");
/// The same, which for a key of any branch finds only the rows of the session's.
SqlText ownKeyCondition(std::string_view key, KeyMatch match);

/// With a switch that begins with 'E', whether the key begins with the session's branch; else true.
bool SubeKoduAnahtarUyumlu(std::string_view key, std::string_view branchPrefixed);
/// A branch as keys and voucher numbers hold it: five digits.
std::string branchDigits(int branch);

} // namespace talvoren
