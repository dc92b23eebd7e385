/*
 * Holds what the register formats share: staging entries, comparing figures, spreading a receipt
 * discount, opening lines and receipts, and choosing the parser for the engine's POS type. The
 * functions work on the engine's current receipt and its lines, so they have to run before that
 * receipt is closed.
 */
#include "logistics/pos/formats/register_parser.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace talvoren {

void stage(TPosObj& engine, const Entry& entry) {
    engine.Kumule(entry.kind, entry.sub, entry.code, entry.parcel, entry.price, entry.configuration, entry.salesman,
                  entry.discount, entry.gross, entry.quantity, entry.vat, entry.localDepo,
                  entry.date.value_or(engine.Fis.FisTarihi));
}

bool sameFigure(double a, double b) {
    // Register figures carry at most a few decimals, far above this.
    constexpr double error = 1e-9;
    // The margin grows with the figures but not below 1e-9, so 0.1 + 0.2 equals 0.3.
    return std::abs(a - b) <= error * std::max({1.0, std::abs(a), std::abs(b)});
}

// Each line gives up the same share of what its own discount leaves: 20 off a total of 200 is 10%,
// and a line of 50 with 10 already off gets 4 more. It adds to Iskonto, so a second call would
// take the discount again.
void spreadReceiptDiscount(TPosObj& engine) {
    auto& receipt = engine.Fis;
    receipt.IskontoYuzdesi = receipt.FisToplami == 0 ? 0 : receipt.FisIskontosu * 100 / receipt.FisToplami;
    for (auto& line : engine.FisKalemleri)
        line->Iskonto += (line->Tutar - line->Iskonto) * receipt.IskontoYuzdesi / 100;
}

void spreadPositiveReceiptDiscount(TPosObj& engine) {
    if (engine.Fis.FisIskontosu > 0 && !engine.FisKalemleri.empty()) spreadReceiptDiscount(engine);
}

FisKalemi& RegisterParser::newLine() {
    auto& added = *engine_.FisKalemleri.emplace_back(std::make_unique<FisKalemi>());
    engine_.Fis.SonKalem = &added;
    return added;
}

void RegisterParser::setReceiptDate(std::int32_t day) {
    // With IlkTarih on, the first date stays and later ones are ignored; 0 counts as not yet set.
    if (!engine_.IlkTarih || engine_.Fis.FisTarihi == 0) engine_.Fis.FisTarihi = day;
}

void RegisterParser::beginReceipt() {
    engine_.FisKapat();
}

std::unique_ptr<RegisterParser> parserFor(TPosObj& engine) {
    switch (engine.PosTipi) {
    case TPosTipi::ptIBMGenius: return ibmGeniusParser(engine);
    case TPosTipi::ptIBMSPS: return ibmSpsParser(engine);
    case TPosTipi::ptInterpos:
    case TPosTipi::ptEscortPos: return interposParser(engine);
    case TPosTipi::ptIBMPos: return ibmPosParser(engine);
    case TPosTipi::ptNCR7400:
    case TPosTipi::ptSiemensTera: return ncr7400Parser(engine);
    case TPosTipi::ptSiemensMarket: return siemensMarketParser(engine);
    case TPosTipi::ptBBCPos: return bbcParser(engine);
    }
    throw Exception{"Tanımsız POS tipi " + std::to_string(static_cast<int>(engine.PosTipi))};
}

} // namespace talvoren
