#include "scripting/amount_words.hpp"

#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <array>
#include <cmath>

namespace talvoren {
namespace {

constexpr int mostDigits = 15;
constexpr int azerbaijaniLanguage = 4;

struct Language {
    // By the digit. Teens are 11 to 19.
    std::array<std::string_view, 10> units, teens, tens;
    std::string_view hundred;
    std::array<std::string_view, 5> scales;
    bool saysOneHundred;
    bool saysOneThousand;
};

constexpr Language turkish{
    .units = {"", "BİR", "İKİ", "ÜÇ", "DÖRT", "BEŞ", "ALTI", "YEDİ", "SEKİZ", "DOKUZ"},
    .teens = {"", "ONBİR", "ONİKİ", "ONÜÇ", "ONDÖRT", "ONBEŞ", "ONALTI", "ONYEDİ", "ONSEKİZ", "ONDOKUZ"},
    .tens = {"", "ON", "YİRMİ", "OTUZ", "KIRK", "ELLİ", "ALTMIŞ", "YETMİŞ", "SEKSEN", "DOKSAN"},
    .hundred = "YÜZ",
    .scales = {"", "BİN", "MİLYON", "MİLYAR", "TRİLYON"},
    .saysOneHundred = false,
    .saysOneThousand = false,
};

constexpr Language azerbaijani{
    .units = {"", "BİR", "İKİ", "ÜÇ", "DÖRD", "BEŞ", "ALTI", "YEDDİ", "SƏKKİZ", "DOQQUZ"},
    .teens = {"", "ON BİR", "ON İKİ", "ON ÜÇ", "ONDÖRD", "ONBEŞ", "ON ALTI", "ON YEDDİ", "ON SƏKKİZ", "ON DOQQUZ"},
    .tens = {"", "ON ", "İYİRMİ ", "OTUZ ", "QIRX ", "ƏLLİ ", "ALTMIŞ ", "YETMİŞ ", "SƏKSƏN ", "DOXSAN "},
    .hundred = " YÜZ ",
    .scales = {"", " MİN ", " MİLYON ", " MİLYARD ", " TRİLLİON "},
    .saysOneHundred = true,
    .saysOneThousand = true,
};

constexpr Language english{
    .units = {"", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"},
    .teens = {"", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen",
              "Nineteen"},
    .tens = {"", "Ten", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"},
    .hundred = "Hundred",
    .scales = {"", "Thousand", "Million", "Billion", "Trillion"},
    .saysOneHundred = false,
    .saysOneThousand = true,
};

const Language& sessionLanguage() {
    return session().DilNumarasi == azerbaijaniLanguage ? azerbaijani : turkish;
}

[[noreturn]] void refuseLength() {
    RaiseWarning("15 basamaktan uzun bir sayı yazıya çevrilemez.");
}

/// Below 1000.
std::string groupWords(const Language& language, std::size_t group) {
    const auto hundreds = group / 100;
    const auto tens = group / 10 % 10;
    const auto units = group % 10;

    std::string words;
    if (hundreds > 1 || language.saysOneHundred) words += language.units[hundreds];
    if (hundreds > 0) words += language.hundred;
    if (tens == 1 && units > 0) return words.append(language.teens[units]);
    return words.append(language.tens[tens]).append(language.units[units]);
}

std::string numberWords(const Language& language, const std::string& digits) {
    if (std::ssize(digits) > mostDigits) refuseLength();
    auto rest = static_cast<std::size_t>(tryParseInteger(digits).value_or(0));

    std::string words;
    for (std::size_t scale = 0; rest > 0; ++scale, rest /= 1000) {
        const auto group = rest % 1000;
        if (group == 0) continue;
        const bool bareThousand = scale == 1 && group == 1 && !language.saysOneThousand;
        words = (bareThousand ? "" : groupWords(language, group)).append(language.scales[scale]) + words;
    }
    return words;
}

struct Figures {
    std::string whole;
    std::string fraction; ///< Empty when it is zero.
};

Figures roundAndSplit(double value, int decimals) {
    const auto parts = split(fixedText(std::abs(value), decimals), ".");
    const bool hasFraction = parts.size() > 1 && parts[1].find_first_not_of('0') != std::string::npos;
    return {parts[0], hasFraction ? parts[1] : ""};
}

Figures figuresOf(bool withDecimals, int digits, double value) {
    if (!withDecimals) return roundAndSplit(value, 0);
    if (digits >= 1 && digits <= mostDigits) return roundAndSplit(value, digits);

    auto figures = roundAndSplit(value, mostDigits);
    if (digits > mostDigits && !figures.fraction.empty()) refuseLength();
    figures.fraction.erase(figures.fraction.find_last_not_of('0') + 1);
    return figures;
}

std::string wordsOf(const Language& language, const Figures& figures) {
    auto whole = numberWords(language, figures.whole);
    if (figures.fraction.empty()) return whole;
    return whole + shownFormats().decimalSeparator + numberWords(language, figures.fraction);
}

std::string withSignOf(double amount, const std::string& words) {
    return amount < 0 && !words.empty() ? "EKSİ" + words : words;
}

} // namespace

std::string SayiyiYaziyaCevir(bool WithDecimals, int Digits, double Value) {
    return wordsOf(sessionLanguage(), figuresOf(WithDecimals, Digits, Value));
}

std::string YaziIleTutarIngilizce(bool WithDecimals, int Digits, double Value) {
    const auto figures = figuresOf(WithDecimals, Digits, Value);
    if (Digits >= 1 || figures.fraction.empty()) return wordsOf(english, figures);

    auto words = numberWords(english, figures.whole) + shownFormats().decimalSeparator;
    for (const char digit : figures.fraction) words += digit == '0' ? "Zero" : itemAt(english.units, digit - '0');
    return words;
}

std::string YaziIleTutar(int Digits, double Amount) {
    return withSignOf(Amount, SayiyiYaziyaCevir(Digits >= 1, Digits, Amount));
}

std::string YaziIleTutarDovizli(double Amount) {
    const auto figures = roundAndSplit(Amount, 2);
    const auto inUnit = [Amount](const std::string& digits, const std::string& unit) {
        return withSignOf(Amount, numberWords(sessionLanguage(), digits)) + " " + unit;
    };
    const auto whole = inUnit(figures.whole, session().ParaBirimi) + " ";
    return figures.fraction.empty() ? whole : whole + inUnit(figures.fraction, session().ParaAltBirimi);
}

} // namespace talvoren
