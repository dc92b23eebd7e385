#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <bit>
#include <cmath>
#include <unordered_map>

namespace talvoren {
namespace {

constexpr int literalDecimals = 14;
/// From here on a number is written with an exponent.
constexpr double mostPlainDigits = 1e18;

/// Keeps the mask's own separators, whatever the session shows dates with. The text depends on the mask and the
/// moment alone, and a run writes the same few days on thousands of rows, so the last ones are kept for each thread.
std::string formatForDatabase(std::string_view mask, DateTime value) {
    static const FormatSettings verbatim{.dateSeparator = '/', .timeSeparator = ':'};
    constexpr std::size_t mostKept = 4096;
    thread_local std::string keptMask;
    thread_local std::unordered_map<std::int64_t, std::string> kept;
    if (mask != keptMask || kept.size() == mostKept) {
        kept.clear();
        keptMask = mask;
    }
    const auto key = std::bit_cast<std::int64_t>(value.days());
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    return kept.emplace(key, formatDateTime(mask, value, verbatim)).first->second;
}

/// The number that stands where the format has the letter.
std::optional<int> datePart(std::string_view text, std::string_view format, char letter) {
    std::string digits;
    for (std::size_t at = 0; at < format.size() && at < text.size(); ++at)
        if (upperAscii(format[at]) == letter) digits += text[at];
    const auto number = tryParseInteger(digits);
    return number && std::in_range<int>(*number) ? std::optional{static_cast<int>(*number)} : std::nullopt;
}

std::string plainDecimalText(double number) {
    // A whole number has no digits after its point to lay out; zero of either sign is "0.0".
    constexpr double exactlyWhole = 1e15;
    if (std::abs(number) < exactlyWhole && std::trunc(number) == number)
        return std::to_string(static_cast<std::int64_t>(number)) + ".0";
    auto text = fixedText(number, literalDecimals);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text += '0';
    return text;
}

} // namespace

std::string DbDateFormat() {
    if (onOracle()) return "YYYY-MM-DD";
    const auto* current = sessionOrNull();
    return current && !current->VeriTabaniTarihFormati.empty() ? current->VeriTabaniTarihFormati : "mm/dd/yyyy";
}

std::string DateToDbStr(DateTime date) {
    return date.isSet() ? formatForDatabase(DbDateFormat(), date) : std::string{};
}

SqlText sqlDate(DateTime value) {
    return SqlQuote(DateToDbStr(value));
}

SqlText DateTimeToSqlStr(bool withTime, DateTime value) {
    if (!withTime || !value.isSet()) return sqlDate(value);
    return SqlQuote(formatForDatabase(DbDateFormat() + (onOracle() ? " HH:NN:SS" : " HH:NN"), value));
}

SqlText DateTimeToSqlLiteral(DateTime value) {
    if (!value.isSet()) return "NULL";
    const auto date = DateToDbStr(value.dateOnly());
    if (value.timeOfDay() == TimeOfDay{}) return SqlQuote(date);

    const auto text = trim(date + " " + formatForDatabase("HH:NN:SS", value));
    if (!onOracle()) return SqlQuote(text);
    return sql("To_Date({},{})", text, date.empty() ? "HH24:MI:SS" : DbDateFormat() + " hh24:mi:ss");
}

namespace {

std::string databaseDateIn(std::string_view text, const FormatSettings& formats) {
    const auto format = DbDateFormat();
    const auto day = datePart(text, format, 'D');
    const auto month = datePart(text, format, 'M');
    const auto year = datePart(text, format, 'Y');
    const auto date = day && month && year ? DateTime::tryOf(*year, *month, *day) : std::nullopt;
    return date ? dateToText(*date, formats) : std::string{};
}

} // namespace

std::string DbDateStrToShortDate(std::string_view text) {
    return databaseDateIn(text, currentFormats());
}

std::string DbDateStrToShownDate(std::string_view text) {
    return databaseDateIn(text, shownFormats());
}

SqlText FloatToSqlStr(double number) {
    const auto text = std::abs(number) < mostPlainDigits ? plainDecimalText(number) : floatToText(number);
    const bool comma = sessionOrNull() && session().VeriTabaniOndalikAyraci == ',';
    return trustedSql(comma ? ReplaceChar('.', ',', text) : text);
}

SqlText toSql(double number) {
    return FloatToSqlStr(number);
}

SqlText toSql(DateTime value) {
    return DateTimeToSqlLiteral(value);
}

} // namespace talvoren
