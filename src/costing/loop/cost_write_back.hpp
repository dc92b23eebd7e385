#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

struct CostCaches;

/// What the write-back takes of a cost code's row of the period.
struct CostCodePrices {
    std::string code;
    int unit = 1; ///< The unit that the code is costed in (YEDEK11).
    double OrtMal = 0;
    double CurOrtMal = 0;
    /// The unit cost: MALFIAT, or the annual row's in a yearly pass.
    double MalFiat = 0;
    double CurMalFiat = 0;
    double OrtsFiat = 0;
    double CurOrtsFiat = 0;
    double UretMik = 0;
    /// Labour, energy, depreciation, services, spare parts and the five expenses: the conversion cost.
    double conversion = 0;
    double curConversion = 0;
};

/// The row's unit cost column: MALFIAT, prefixed "CUR" for the second currency and "YS" for the annual row's.
double MaliyetFiyatiAlani(const TXKavSet& row, bool annual, bool local);
CostCodePrices MaliyetSatiriFiyatlari(const TXKavSet& row, bool annual);

enum class WriteBackMode : std::uint8_t {
    /// During the loop: only the issues take the new average.
    issues = 0,
    /// The pass at the end: cards, production receipts, incoming transfers and the cost prices of issues too.
    informational = 1,
};

/// Carries a cost code's costs onto its items' movements of the period and their cards; with FIFO or LIFO the
/// database's layers give the code's average. `branch` is the main group's branch in the sequence, which stands in
/// for the run's when that has none.
void MaliyetleriHareketlereYaz(CostRun& run, CostCaches& caches, CostCodePrices& row, WriteBackMode mode,
                               bool byProducts, std::int16_t branch);

} // namespace talvoren
