#pragma once

#include "documents/totals/totals.hpp"

#include <map>

// One pass of the totals over the snapshot, and what its steps share.

namespace talvoren {

/// What the totals need of the switches and of other parameters than the engine's, read once for all passes.
class TotalsRules {
public:
    const bool flatLineDiscounts = faturaSwitch("KADEMESIZISKONTO");
    const bool flatGeneralDiscounts = faturaSwitch("KADEMESIZGENELISKONTO");
    /// The special tax is the one on communication, which is never part of a price or of the VAT base.
    const bool communicationTax = faturaSwitch("OZELILETISIMVERGISI");
    const bool taxIgnoresWeight = faturaSwitch("OTVBIRIMAGIRLIKCARPMA");
    const bool freightSupport = faturaSwitch("NAKLIYEDESTEGI");
    const bool withholdsByLine = SatirBaziTevkifatMi();
    const bool usesParcels = KarmaKoliKullanilirMi();

    /// The special tax on purchases is part of their cost.
    bool purchaseTaxIsCost();

private:
    std::optional<bool> purchaseTaxIsCost_;
};

/// What a first pass finds out about rounding, for a second one to spread over the lines.
struct ToplamGecisSonucu {
    double discountRounding = 0; ///< The general discounts rounded, less the same unrounded.
    double unroundedDiscounts = 0;
    std::map<double, double> netByVatRate; ///< Of prices that include VAT.
};

struct TotalsPass {
    TGnlFat& document;
    TotalsRules& rules;
    const bool DegerleriYenile;
    const ToplamGecisSonucu* const previous; ///< Null in a first pass.
    TGnlUst& header = document.Ust;
    const TFatuPrm& parameters = document.Prm;

    ToplamGecisSonucu result{};
    double netTotal = 0;
    double regionalDiscount = 0; ///< Of all lines, before the freight is set off against it.
    double holdingTax = 0;
    bool usedLineRates = false;
    bool computedFreight = false;

    /// The discounts come off the prices with their VAT in them.
    bool discountsIncludeVat() const { return header.KDV_DAHILMI && !parameters.KDVDAHILONCEKDVDUSUL.on(); }
    bool pricesIncludeSpecialTax() const { return header.KDV_DAHILMI && !rules.communicationTax; }
    /// The third general discount is not a rate but an amount for each unit of weight.
    bool hasRegionalDiscount() const { return parameters.ISKONTO5.on() && parameters.ISKONTO5_HESAPLANSI.on(); }
};

/// A line of the snapshot on its way from the gross price to the net one.
struct PricedLine {
    TGnlKalem& line;
    const double quantity = BirimCevrimKatsayisi(line);
    double gross = 0; ///< Without VAT.
    double net = 0;
    double containedTax = 0; ///< The special tax that was taken out of its price.
    double vat = 0;

    double amount() const { return quantity * net; }
};

/// For a share of something that may be nothing.
inline double quotientOrZero(double dividend, double divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

inline double grossFactor(double percent) {
    return 1 + percent / 100;
}

/// Computes the amounts of the header and the snapshot, whose lines `prepare` may change first.
void ToplamIkiGecis(TGnlFat& document, TotalsRules& rules, bool DegerleriYenile, void (*prepare)(TGnlFat&) = nullptr);

/// The grand total includes YUVARLAMA.
bool includesRounding(const TGnlFat& document);

} // namespace talvoren
