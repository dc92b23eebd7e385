/*
 * Sets the defaults of a new report definition that are not zero, and checks the spelling of a
 * source name.
 */
#include "reports/wizard/report_definition.hpp"

#include "platform/base/letter_case.hpp"
#include "platform/base/utf8.hpp"

#include <algorithm>

namespace talvoren {

RaporTanimi::RaporTanimi() {
    OndalikSifirGoster.fill(true);
    TopOrtalamaYeniSatir.fill(true);
    TopBolmeYeniSatir.fill(true);
    // 0 would name the first field, so an unset operand needs a number of its own.
    TopBolunen.fill(noReportField);
    TopBolen.fill(noReportField);
    TopOlcek.fill(1);
    TopToplamGoster.fill(true);
    KisitVe.fill(true);
}

bool KaynakAdiMi(std::string_view name) {
    if (!utf8::isValid(name)) return false;
    const auto isNameLetter = [](char32_t c) {
        return (c < 0x80 && (isAsciiLetter(static_cast<char>(c)) || isDigit(static_cast<char>(c)) || c == '_')) ||
               std::u32string_view{U"ÇĞİÖŞÜçğıöşü"}.find(c) != std::u32string_view::npos;
    };
    const auto letters = utf8::decode(name);
    // An empty name returns before front() is reached. Testing the first byte is enough, since the
    // digits are ASCII.
    return letters.empty() || (!isDigit(name.front()) && std::ranges::all_of(letters, isNameLetter));
}

} // namespace talvoren
