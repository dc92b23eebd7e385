#pragma once

#include <string_view>

namespace talvoren {

/// Sixteen digits with a right check digit.
bool CreditCardLuhnCheck(std::string_view number);
/// The same, unless the switch BANKA/KREDIKARTIKONTROLETME lets every number pass.
bool IsCreditCardNoValid(std::string_view number);

} // namespace talvoren
