#pragma once

#include "core/data/query.hpp"

#include <map>

namespace talvoren {

/// What the stock card says of an item's second and third units and its weight.
struct UnitCoefficients {
    double pay_1 = 0;
    double payda_1 = 0;
    double pay2 = 0;
    double payda2 = 0;
    double birim_agirlik = 0;
};

/// The stock cards that a run asks of, each read once however often it is asked. An unknown item has all zero. It
/// never sees a card change while it lives.
class TKatSayiEngine {
public:
    TKatSayiEngine();
    const UnitCoefficients& KayitAl(std::string_view stockCode);

private:
    TXQuery query_;
    std::map<std::string, UnitCoefficients, std::less<>> records_;
};

/// Which unit a quantity is in: the second (2), the third (3), the weight (4); any other is the main unit.
double BirimKatsayisi(TKatSayiEngine& cards, std::string_view stockCode, int unit);

} // namespace talvoren
