#include "costing/run/unit_coefficients.hpp"

#include "platform/base/checked.hpp"
#include "platform/base/letter_case.hpp"

namespace talvoren {

TKatSayiEngine::TKatSayiEngine() {
    query_.ReportQuery = true;
}

const UnitCoefficients& TKatSayiEngine::KayitAl(std::string_view stockCode) {
    auto key = upperTurkish(stockCode);
    if (const auto found = records_.find(key); found != records_.end()) return found->second;
    UnitCoefficients card;
    if (query_.OpenSQL(
            sql("select pay_1,payda_1,pay2,payda2,birim_agirlik from stsabit Where Stok_Kodu = {}", stockCode)))
        card = {query_["pay_1"].AsFloat(), query_["payda_1"].AsFloat(), query_["pay2"].AsFloat(),
                query_["payda2"].AsFloat(), query_["birim_agirlik"].AsFloat()};
    return records_.emplace(std::move(key), card).first->second;
}

double BirimKatsayisi(TKatSayiEngine& cards, std::string_view stockCode, int unit) {
    if (unit < 2 || unit > 4) return 1;
    const auto& card = cards.KayitAl(stockCode);
    if (unit == 2) return divide(card.pay_1, card.payda_1);
    if (unit == 3) return divide(card.pay2, card.payda2);
    return card.birim_agirlik;
}

} // namespace talvoren
