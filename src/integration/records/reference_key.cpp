/*
 * Makes the parts of reference keys and the SQL conditions that find rows by key. A key may hold
 * five underscores in place of its branch; keyCondition then matches every branch, and
 * ownKeyCondition narrows that to the session's.
 */
#include "integration/records/reference_key.hpp"

#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/letter_case.hpp"

namespace talvoren {
namespace {

// Counted from 1: the branch takes characters 4 to 8, and the rest of the key starts at 9.
constexpr int branchPosition = 4;
constexpr int branchWidth = 5;

std::string twoDigits(int number) {
    return PadLeft(std::to_string(number), 2, '0');
}

std::string withoutWildcards(std::string text) {
    // The backslash must be escaped first, or the ones added for % and _ would be doubled. On SQL
    // Server a bracket opens a character set; Oracle has no such set and rejects an escape before
    // an ordinary character.
    for (const std::string special : {"\\", "%", "_"}) text = replaceAll(text, special, "\\" + special);
    return onOracle() ? text : replaceAll(text, "[", "\\[");
}

SqlText likeInAnyBranch(std::string_view key, KeyMatch match) {
    // The five underscores stay unescaped, so each stands for one character of the branch, while
    // an underscore elsewhere is literal: 11A_____X_1 becomes 11A_____X\_1, with % added unless
    // the match is exact.
    const auto pattern = withoutWildcards(leftText(key, branchPosition - 1)) + std::string(branchWidth, '_') +
                         withoutWildcards(textFrom(key, branchPosition + branchWidth));
    return sql("{} ESCAPE '\\'", match == KeyMatch::exact ? pattern : pattern + "%");
}

} // namespace

std::string ModulNoMetni(int module) {
    return twoDigits(module == currentModule ? session().GetModulNo() : module);
}

std::string TarihKodu(DateTime date) {
    return formatDateTime("yymmdd", date);
}

std::string EntegRefKeyOnEki(DateTime date) {
    // The user number is cut to two digits but not padded: program 5 with user 345 starts with
    // 0534, with user 7 with 057.
    return twoDigits(session().GetProgramNo()) + leftText(std::to_string(session().KullaniciNo), 2) +
           TarihKodu(date.isSet() ? date : today());
}

bool isAnyBranchKey(std::string_view key) {
    return key.starts_with("11") && midText(key, branchPosition, branchWidth) == "_____";
}

SqlText keyCondition(std::string_view key, KeyMatch match, const SqlText& column) {
    // Without this, a blank key would become a prefix that matches every row, and callers retire
    // or delete by this condition.
    if (isBlank(key)) return "1=0";
    if (isAnyBranchKey(key)) return sql("{} LIKE {}", column, likeInAnyBranch(key, match));
    return match == KeyMatch::exact ? sql("{} = {}", column, key) : sql("{} LIKE {}", column, likePrefix(key));
}

SqlText ownKeyCondition(std::string_view key, KeyMatch match) {
    const auto condition = keyCondition(key, match);
    return isAnyBranchKey(key) ? sql("{} And Sube_Kodu = {}", condition, session().GetSubeKodu()) : condition;
}

bool SubeKoduAnahtarUyumlu(std::string_view key, std::string_view branchPrefixed) {
    // Only an 'E', in either case, asks for the check; otherwise every key passes.
    return upperAscii(FirstCharOf(branchPrefixed, 'H')) != 'E' ||
           key.starts_with(branchDigits(session().GetSubeKodu()));
}

std::string branchDigits(int branch) {
    // Branch 12 gives 00012, as wide as the underscores that can stand in for it.
    return PadLeft(std::to_string(branch), branchWidth, '0');
}

} // namespace talvoren
