#pragma once

#include "documents/model/header.hpp"

namespace talvoren {

class TFatura;
struct TGnlKalem;

inline DateTime conditionDate(const TGnlUst& header) {
    return isRealDate(header.KOSULTARIHI) ? header.KOSULTARIHI : header.TARIH;
}

/// Gives a line the discounts, free goods, due days and price of the prepared conditions.
void applyLineTerms(TFatura& invoice, TGnlKalem& line);

} // namespace talvoren
