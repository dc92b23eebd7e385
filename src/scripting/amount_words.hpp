#pragma once

#include "core/sql/value_text.hpp"

#include <string>

// An amount is rounded once and then split, so 1.999 to two digits is "two". Zero has no words. A whole part or a
// fraction of more than 15 digits is refused with a warning.

namespace talvoren {

/// Turkish words, or Azerbaijani ones in that language's session; the sign is left out. The decimals follow the
/// session's separator and are read as a whole number: `Digits` of them, or below 1 as many as the value has.
std::string SayiyiYaziyaCevir(bool WithDecimals, int Digits, double Value);
/// The same in English. With `Digits` below 1 the decimals are read one by one.
std::string YaziIleTutarIngilizce(bool WithDecimals, int Digits, double Value);
/// With its sign; as a whole number when `Digits` is below 1.
std::string YaziIleTutar(int Digits, double Amount);
/// In the company's currency and its hundredths: "ONİKİ TL ELLİ KR".
std::string YaziIleTutarDovizli(double Amount);

inline std::string OndalikBicimle(int Digits, bool NoZero, bool FixedDecimals, double Value) {
    return FormatAmount(Digits, !NoZero, FixedDecimals, Value);
}

} // namespace talvoren
