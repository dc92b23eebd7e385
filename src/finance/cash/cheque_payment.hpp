#pragma once

#include "finance/cash/movement.hpp"
#include "finance/cheques/kinds.hpp"

namespace talvoren {

class TMerkez;

/// Where a paper must be to be paid: a customer's in the portfolio, our own given out.
constexpr std::string_view CekSenetYeriKodu(bool incoming) {
    return incoming ? paperPlace::portfolio : paperPlace::givenToAccount;
}

/// Posts the payment of the cheque or note whose number is Fisno, and marks that as paid. Failures are raised.
void CekSenetOdemeIsle(TMerkez& owner, const CashMovement& movement, TCekSenType kind);

} // namespace talvoren
