#include "cli/advice.hpp"

#include <charconv>
#include <map>
#include <string_view>

namespace talvoren {
namespace {

constexpr std::int32_t unknownMember = 438;
constexpr std::int32_t cannotCreateObject = 429;

/// A business error's description begins with its code.
std::int32_t businessCode(std::string_view description) {
    constexpr std::string_view head = "Hata Kodu : ";
    if (!description.starts_with(head)) return 0;
    description.remove_prefix(head.size());
    std::int32_t code = 0;
    std::from_chars(description.data(), description.data() + description.size(), code);
    return code;
}

const std::map<std::int32_t, std::string_view>& businessAdvice() {
    static const std::map<std::int32_t, std::string_view> advice{
        {301, "The user lacks the right, or the date is outside the user's range: an administrator sets them in "
              "TBLKULLANPROGP and TBLKULLANP."},
        {306, "No such user: `talvoren init --company NAME --user USER` adds one to a company."},
        {307, "The password is not that user's: it is the one given to `talvoren init` (TALVOREN_PASSWORD or its "
              "prompt), until the user changes it with SifreDegistir."},
        {601, "This build has no such object or member: `talvoren describe` shows what it has."},
    };
    return advice;
}

} // namespace

std::string adviceFor(std::int32_t number, const std::string& description) {
    if (number == unknownMember)
        return "`talvoren describe` lists the classes, and `talvoren describe NAME` the members of one.";
    if (number == cannotCreateObject)
        return "CreateObject takes \"TalvorenX.\" and a class that `talvoren describe` lists.";
    const auto& advice = businessAdvice();
    const auto found = advice.find(businessCode(description));
    return found == advice.end() ? std::string{} : std::string{found->second};
}

} // namespace talvoren
