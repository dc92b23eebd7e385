#pragma once

#include "platform/base/checked.hpp"

#include <vector>

namespace talvoren {

class TFatura;
class TGnlFat;

/// The parts that a client has split the payment into. The header's slots hold their shares.
struct DueDateSplit {
    std::vector<std::int32_t> days;
    double shareTotal = 0;
};

void VadeEkle(TFatura& invoice, std::int32_t Gunler, double Boloran);
void VadeleriTemizle(TFatura& invoice);

/// Its payment is split by the plan of the header's payment code.
bool usesPaymentCode(const TGnlFat& document);
void OdemePlaniUygula(TFatura& invoice);
/// Undoes OdemePlaniUygula.
void forgetPaymentPlan(TGnlFat& document);

/// `givenDays` are those that the header had before the calculation.
void VadeTarihiHesapla(TFatura& invoice, std::int16_t givenDays);

/// Towards zero, or ERangeError.
inline std::int16_t wholeDays(double days) {
    return narrow<std::int16_t>(truncated(days));
}

} // namespace talvoren
