/*
 * Fits account codes to the levels set in the session and finds an account's place in the chart.
 * Codes without separators are cut into levels and joined again, while those that have them are
 * measured. SeviyeSablonu and HesapKoduUyumlu work as a pair: the first draws the template, the
 * second compares separators against it. UstHesapKontrol is the one function here that asks the
 * database.
 */
#include "masterdata/chart/account_codes.hpp"

#include "core/data/query.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"

namespace talvoren {
namespace {

/// Where the separators stand is for HesapKoduUyumlu to judge.
bool hasWholeLevels(std::string_view code, const TMuhRec& levels) {
    int left = textLength(code);
    int taken = 0;
    for (int level = 1; level <= levels.HesapSeviyeSayisi && left > 0; ++level) {
        const int length = levels.SeviyeUzunlugu(level);
        // With levels 3 and 2, 120-0 has one character left for a level of two and is refused.
        if (left < length) return false;
        // The extra 1 is the separator. A code that ends with its level has none there, so `left`
        // drops to -1.
        left -= length + 1;
        taken += length + 1;
    }
    return left < taken;
}

// Succeeds when the text runs out exactly at the end of a level. With levels 3, 2, 3, 12001 gives
// 120 and 01, while 1200 leaves a lone 0 and gives nothing, as does a code longer than all levels.
std::optional<std::string> withSeparators(std::string rest, const TMuhRec& levels) {
    std::vector<std::string> segments;
    for (int level = 1; level <= levels.HesapSeviyeSayisi; ++level) {
        const int length = levels.SeviyeUzunlugu(level);
        if (textLength(rest) < length) break;
        segments.push_back(leftText(rest, length));
        rest = textFrom(rest, length + 1);
        if (rest.empty()) return join(segments, {&levelSeparator, 1});
    }
    return std::nullopt;
}

} // namespace

std::string SeviyeSablonu() {
    const auto& levels = session().MuhRec;
    std::vector<std::string> segments;
    for (int level = 1; levels.HesapSeviyeSabit && level <= levels.HesapSeviyeSayisi; ++level)
        segments.push_back(PadRight("", levels.SeviyeUzunlugu(level), 'X'));
    return join(segments, {&levelSeparator, 1});
}

// Returns a view into `code`, which must outlive it. Without a separator it is the whole code.
std::string_view mainAccountOf(std::string_view code) {
    return code.substr(0, code.find(levelSeparator));
}

bool MuhHesapKoduFormatla(std::string& code) {
    const auto& levels = session().MuhRec;
    if (!levels.HesapSeviyeSabit) return !code.empty();
    if (code.find(levelSeparator) != std::string::npos) return hasWholeLevels(code, levels);

    const auto formatted = withSeparators(code, levels);
    // Changed on success alone; a code that does not fit comes back as it was.
    if (formatted) code = *formatted;
    return formatted.has_value();
}

bool HesapKoduUyumlu(std::string_view parent, std::string_view code) {
    if (parent.empty()) return false;
    // Lets every code through when the levels are not fixed, since the template is empty then.
    if (code.empty()) return true;

    const int length = textLength(parent);
    if (textLength(code) < length) return false;
    // Separators are compared, not digits, because `code` may be a template. So 120 fits 320-01 as
    // well as 120-01.
    for (int position = 1; position <= length; ++position)
        if (letterAt(code, position) == levelSeparator && letterAt(parent, position) != levelSeparator) return false;
    // Against XXX-XX-XXX, 120-01 fits because position 7 is a separator; 120-0 does not, as
    // position 6 is an X.
    return textLength(code) == length || letterAt(code, length + 1) == levelSeparator;
}

ParentAccount UstHesapKontrol(std::string_view code) {
    const auto separator = code.rfind(levelSeparator);
    // A main account needs nothing above it, so it counts as having a parent and no query is sent.
    if (separator == std::string_view::npos) return {.exists = true, .topLevel = true};

    TXQuery parent;
    // 120-01-001 looks for 120-01. If that is not found, every flag stays false and the caller
    // sees a missing parent.
    if (!parent.OpenSQL(sql("SELECT AGM FROM MUPLAN WHERE HESAP_KODU ={}", code.substr(0, separator)))) return {};
    return {.takesPostings = parent["AGM"].AsString() == "M", .exists = true};
}

} // namespace talvoren
