#pragma once

#include "costing/caller_mode.hpp"
#include "platform/base/date_time.hpp"

#include <functional>
#include <optional>
#include <string>

// Fills the company-currency columns of the stock movements (FIRMA_DOVTIP, FIRMA_DOVTUT, FIRMA_DOVMAL), which the
// cost run reads for every amount it keeps in the second currency or restated for inflation.

namespace talvoren {

/// Optional filters on the stock cards; an empty one lets every card through.
struct StockFilter {
    std::string StokKodu;
    std::string GrupKodu;
    std::string KOD1;
    std::string KOD2;

    bool any() const { return !StokKodu.empty() || !GrupKodu.empty() || !KOD1.empty() || !KOD2.empty(); }
};

/// The conversion of one date range. The session must be current while it runs.
class TKavXDovEnfCevir {
public:
    explicit TKavXDovEnfCevir(CallerMode mode) : mode_{mode} {}

    StockFilter filter;
    DateTime Tarih1;
    DateTime Tarih2;
    bool allBranches = false;
    /// One UPDATE in place of a conversion movement by movement; it takes local prices as they stand.
    bool setMode = false;
    /// Empty: the company's own second currency.
    std::optional<int> targetCurrency;
    /// The company's conversion mode is this + 1 during the run: 0 takes the buying rates.
    int conversionKind = 0;

    /// The last progress text, and who hears of each.
    std::string Message;
    std::function<void()> onProgress;

    /// Converts every movement of the range in one transaction; a failure leaves them all as they were.
    void Calistir();
    void IlerlemeBildir(std::string text);

private:
    void checkDates() const;
    void convertMovements();
    void convertInOneStatement();

    CallerMode mode_;
};

} // namespace talvoren
