#include "cli/advice.hpp"

#include <charconv>
#include <map>
#include <string_view>

namespace talvoren {
namespace {

constexpr std::int32_t subscriptOutOfRange = 9;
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

/// The detail of a business error: what stands between "Detay : " and the blank line before the message.
std::string_view detailOf(std::string_view description) {
    constexpr std::string_view head = "Detay : ";
    const auto start = description.find(head);
    if (start == std::string_view::npos) return {};
    description.remove_prefix(start + head.size());
    return description.substr(0, description.find("\r\n\r\n"));
}

/// Advice that the code alone cannot give: it depends on what the error is about.
std::string_view particularAdvice(std::int32_t code, std::string_view description) {
    const auto detail = detailOf(description);
    if (code == 401 && description.find("The database KAVRIN is not set up") != std::string_view::npos)
        return "The data folder has no system database KAVRIN.db, which holds the users and the company list. A new "
               "folder needs `talvoren init`; a restored backup must hold KAVRIN.db beside the companies' databases, "
               "and `talvoren check FOLDER` says what a copy lacks.";
    if (code == 500 && detail.empty())
        return "Nothing was found: the message names what is missing, such as an account code that has no card. Check "
               "the code, or make the card first.";
    if (code == 700 && detail.find("İade kaleminin maliyeti sıfır olamaz.") != std::string_view::npos)
        return "A line of a return (TIPI ft_Iade or ft_ZIade of a purchase invoice or dispatch note) needs the unit "
               "cost at which its goods come back into stock: set the line's STra_IAF, such as the cost of the sale "
               "that it takes back.";
    if (code == 203 && detail.starts_with("Kalem  :") && detail.find("\r\n") == std::string_view::npos)
        return "No stock card has that item code: check its spelling, or make the item first (kernel.yeniStok).";
    return {};
}

const std::map<std::int32_t, std::string_view>& businessAdvice() {
    static const std::map<std::int32_t, std::string_view> advice{
        {202, "A code that the call needs is empty: give the account's, item's or document's code before it."},
        {301, "The user lacks the right, or the date is outside the user's range: an administrator sets them in "
              "TBLKULLANPROGP and TBLKULLANP."},
        {306, "No such user: `talvoren init --company NAME --user USER` adds one to a company."},
        {307, "The password is not that user's: it is the one given to `talvoren init` (TALVOREN_PASSWORD or its "
              "prompt), until the user changes it with SifreDegistir."},
        {401, "The code names nothing that is there: check its spelling, or make the card, ledger account or document "
              "first. `talvoren init --company NAME --user USER` makes a company."},
        {402, "The code is taken: read that record with kayitOku and change it with kayitDuzelt, or give another "
              "code."},
        {405, "The record could not be written, read or found: the detail has the database's own words."},
        {500, "A statement failed or found nothing: the detail has the database's own words, and "
              "`talvoren sql --database NAME` shows the rows."},
        {601, "This build has no such object or member: `talvoren describe` shows what it has."},
        {700, "A business rule refused: the detail says which, and for a document (Acik) and (Ikaz) mark what did not "
              "go well."},
    };
    return advice;
}

} // namespace

std::string adviceFor(std::int32_t number, const std::string& description) {
    if (number == subscriptOutOfRange)
        return "An index is outside its array. For WScript.Arguments(N), the command line gave fewer arguments than the "
               "script takes: its first lines say which, as `talvoren run FILE.vbs USER` does for the examples.";
    if (number == unknownMember)
        return "`talvoren describe` lists the classes, and `talvoren describe NAME` the members of one.";
    if (number == cannotCreateObject)
        return "CreateObject takes \"TalvorenX.\" and a class that `talvoren describe` lists among the classes that "
               "CreateObject makes, such as \"TalvorenX.Kernel\"; the kernel's yeni... members and the objects hand "
               "out the others.";
    const auto code = businessCode(description);
    if (const auto particular = particularAdvice(code, description); !particular.empty())
        return std::string{particular};
    const auto& advice = businessAdvice();
    const auto found = advice.find(code);
    return found == advice.end() ? std::string{} : std::string{found->second};
}

} // namespace talvoren
