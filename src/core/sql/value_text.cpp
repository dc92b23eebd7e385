#include "core/sql/value_text.hpp"

#include "core/session/context.hpp"
#include "core/session/shown_formats.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/code_page.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <algorithm>
#include <cmath>

namespace talvoren {
namespace {

constexpr int defaultDecimals = 8;
constexpr int mostDisplayDecimals = 15;

std::string withoutGrouping(std::string_view text, const FormatSettings& formats) {
    std::string plain{text};
    std::erase(plain, formats.thousandSeparator);
    return plain;
}

std::string amountMask(int decimals, bool showZero, bool fixedDecimals) {
    if (decimals == -1) return "#,##0.#########";
    if (decimals <= 0) return showZero ? "#,##0" : "#,##";
    const auto count = static_cast<std::size_t>(std::min(decimals, mostDisplayDecimals));
    return "#,##0." + std::string(count, fixedDecimals ? '0' : '#');
}

double readNumber(std::string_view text, const FormatSettings& formats) {
    return tryParseFloat(withoutGrouping(text, formats), formats).value_or(0);
}

std::string numberText(int decimals, bool trim, double number, const FormatSettings& formats) {
    auto text = groupedText(number, decimals < 0 ? defaultDecimals : decimals, formats);
    if ((decimals == -1 || trim) && text.find(formats.decimalSeparator) != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with(formats.decimalSeparator)) text.pop_back();
    }
    return text;
}

std::string amountText(int decimals, bool showZero, bool fixedDecimals, double number, const FormatSettings& formats) {
    if (!std::isfinite(number)) return "0";
    return formatFloat(amountMask(decimals, showZero, fixedDecimals), number, formats);
}

} // namespace

double SafeStrToFloat(std::string_view text) {
    return readNumber(text, currentFormats());
}

std::int32_t SafeStrToInt(std::string_view text) {
    const auto number = tryParseInteger(withoutGrouping(text, currentFormats())).value_or(0);
    return std::in_range<std::int32_t>(number) ? static_cast<std::int32_t>(number) : 0;
}

std::string FormatNumber(int decimals, bool trim, double number) {
    return numberText(decimals, trim, number, currentFormats());
}

std::string FormatAmount(int decimals, bool showZero, bool fixedDecimals, double number) {
    return amountText(decimals, showZero, fixedDecimals, number, currentFormats());
}

std::string shownNumber(int decimals, bool trim, double number) {
    return numberText(decimals, trim, number, shownFormats());
}

std::string shownAmount(int decimals, bool showZero, bool fixedDecimals, double number) {
    return amountText(decimals, showZero, fixedDecimals, number, shownFormats());
}

double readShownNumber(std::string_view text) {
    return readNumber(text, shownFormats());
}

std::int64_t SafeIntPart(double number) {
    return truncated(roundSignificant(std::abs(number), defaultDecimals));
}

double SafeFracPart(double number) {
    const auto text = fixedText(std::abs(number), defaultDecimals);
    return parseFloat("0" + text.substr(text.find('.')));
}

bool SayisalDegilMi(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return c != '-' && !isDigit(c); });
}

std::string ReplaceChar(char from, char to, std::string_view text) {
    std::string replaced{text};
    std::ranges::replace(replaced, from, to);
    return replaced;
}

std::string RemoveText(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) return std::string{text};
    std::string rest;
    for (auto at = findText(text, pattern); at != std::string_view::npos; at = findText(text, pattern)) {
        rest += text.substr(0, at);
        text.remove_prefix(at + pattern.size());
    }
    return rest += text;
}

bool StartsWithText(std::string_view prefix, std::string_view text, bool ignoreCase) {
    return ignoreCase ? sameText(text.substr(0, prefix.size()), prefix) : text.starts_with(prefix);
}

char FirstCharOf(std::string_view text, char fallback) {
    if (text.empty() || static_cast<unsigned char>(text.front()) < ' ') return fallback;
    return toCodePage(leftText(text, 1), CodePage::windows1254).front();
}

std::string textOfLetter(char letter) {
    return letter == '\0' ? std::string{} : fromCodePage({&letter, 1}, CodePage::windows1254);
}

} // namespace talvoren
