/*
 * Gives the conversion factor of an item's unit from its stock card, which is queried on the first
 * request and then served from a map.
 */
#include "costing/run/unit_coefficients.hpp"

#include "core/data/record_table.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/letter_case.hpp"

namespace talvoren {
namespace {

const RecordTable<UnitCoefficients>& coefficientColumns() {
    using U = UnitCoefficients;
    static const RecordTable<U> table{
        {"pay_1", &U::pay_1},
        {"payda_1", &U::payda_1},
        {"pay2", &U::pay2},
        {"payda2", &U::payda2},
        {"birim_agirlik", &U::birim_agirlik},
    };
    return table;
}

} // namespace

TKatSayiEngine::TKatSayiEngine() {
    query_.ReportQuery = true;
}

const UnitCoefficients& TKatSayiEngine::KayitAl(std::string_view stockCode) {
    // Codes that differ only in case share one entry, filled by the spelling asked for first.
    auto key = upperTurkish(stockCode);
    if (const auto found = records_.find(key); found != records_.end()) return found->second;
    UnitCoefficients card;
    if (query_.OpenSQL(
            sql("select pay_1,payda_1,pay2,payda2,birim_agirlik from stsabit Where Stok_Kodu = {}", stockCode)))
        coefficientColumns().load(query_, card);
    // An unknown code is stored as zeros too, so it is not queried again. Map nodes do not move,
    // so references handed out earlier stay valid.
    return records_.emplace(std::move(key), card).first->second;
}

double BirimKatsayisi(TKatSayiEngine& cards, std::string_view stockCode, int unit) {
    // Unit 1 or 7 gives 1 without a card being read.
    if (unit < 2 || unit > 4) return 1;
    const auto& card = cards.KayitAl(stockCode);
    if (unit == 2) return divide(card.pay_1, card.payda_1);
    if (unit == 3) return divide(card.pay2, card.payda2);
    return card.birim_agirlik;
}

} // namespace talvoren
