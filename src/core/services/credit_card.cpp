#include "core/services/credit_card.hpp"

#include "core/session/environment.hpp"
#include "platform/base/letter_case.hpp"

namespace talvoren {

bool CreditCardLuhnCheck(std::string_view number) {
    constexpr std::size_t cardLength = 16;
    if (number.size() != cardLength) return false;

    int sum = 0;
    for (std::size_t position = 0; position < cardLength; ++position) {
        if (!isDigit(number[position])) return false;
        const int weighted = (number[position] - '0') * (position % 2 == 0 ? 2 : 1);
        sum += weighted / 10 + weighted % 10;
    }
    return sum % 10 == 0;
}

bool IsCreditCardNoValid(std::string_view number) {
    return IsSwitchOn("BANKA", "KREDIKARTIKONTROLETME") || CreditCardLuhnCheck(number);
}

} // namespace talvoren
