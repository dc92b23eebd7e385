/*
 * Prices a document from its header's DovizOzeti, where a bulk import is given as a gross amount,
 * a rate and extra costs. DovizliOzetDoldur writes the costs into the extra texts, fills the
 * header's totals, and raises the prices of the lines in Kalemler.EskiListe by the share that the
 * costs add to the gross amount. The header has to be filled before the lines, because the markup
 * is worked out from its new totals.
 */
#include "core/session/context.hpp"
#include "core/session/shown_formats.hpp"
#include "documents/model/document.hpp"
#include "platform/base/numbers.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

/// The last cost is the supplier's own, and is not spread over the goods.
constexpr int spreadCosts = 5;

/// The texts are the document's notes, which a person reads on it and on its print.
std::string numberText(double number) {
    return floatToText(number, shownFormats());
}

void describeCosts(const DovizOzetKaydi& summary, FatuEkKaydi& texts) {
    const auto accountsFrom = [&costs = summary.costs](int first) {
        return fmt::format("{} {} {}", costs[first].account.str(), costs[first + 1].account.str(),
                           costs[first + 2].account.str());
    };
    const auto amountsFrom = [&costs = summary.costs](int first) {
        return fmt::format("{} {} {}", numberText(costs[first].amount), numberText(costs[first + 1].amount),
                           numberText(costs[first + 2].amount));
    };
    // Texts 5 and 7 describe costs 1 to 3, texts 6 and 8 costs 4 to 6. The sixth is therefore
    // shown here, although it is not spread.
    texts.Acik[4] = numberText(summary.rate);
    texts.Acik[5] = accountsFrom(1);
    texts.Acik[6] = accountsFrom(4);
    texts.Acik[7] = amountsFrom(1);
    texts.Acik[8] = amountsFrom(4);
}

void fillHeader(TGnlUst& header, std::int32_t currency) {
    const auto& summary = header.DovizOzeti;
    header.DovizTip = currency;
    header.DovizTut = summary.currencyAmount;
    header.GENELTOPLAM = header.BRUTTUTAR = summary.grossAmount;
    header.KDV = 0;
    header.KdvDagilimi = {};
    // Starts from 0, so that filling the header again does not add the costs twice.
    header.FAT_ALTM1 = 0;
    for (int number = 1; number <= spreadCosts; ++number) header.FAT_ALTM1 += summary.costs[number].amount;
}

void priceLine(TGnlKalem& line, double rate, double markup) {
    // Needs the currency price before the markup is applied to it below. With a price of 10, a
    // rate of 30 and a markup of 1.2, Yed_Bf becomes 300, the two unit prices 360 and the currency
    // price 12. As that price is changed in place, a second pass over the same line would start
    // from 12.
    line.Yed_Bf = line.StHar_DovFiat * rate;
    line.StHar_BF = line.StHar_NF = line.Yed_Bf * markup;
    line.StHar_DovFiat *= markup;
    line.StHar_KDV = 0;
}

} // namespace

void DovizliOzetDoldur(TGnlFat& document) {
    auto& header = document.Ust;
    // Tested before anything is changed, since the gross amount is the divisor of the markup.
    if (header.DovizOzeti.grossAmount == 0) RaiseWarning("Brüt tutar sıfır olduğu için ek maliyetler dağıtılamıyor.");

    describeCosts(header.DovizOzeti, document.FatuEk);
    fillHeader(header, document.Kalemler.IlkKalem().rest->StHar_DovTip);
    // A gross amount of 1000 with 200 of spread costs gives 1.2.
    const double markup = divide(header.BRUTTUTAR + header.FAT_ALTM1, header.BRUTTUTAR);
    for (auto& line : document.Kalemler.EskiListe) priceLine(line, header.DovizOzeti.rate, markup);
}

} // namespace talvoren
