/*
 * Walks a document's lines once and adds up their goods amounts, quantities and VAT under the keys
 * by which they are posted. Each line gives its VAT first and then goes to the stock sums of a
 * warehouse document or to the goods sums of any other. For the latter, the free functions work
 * out a unit price by taking taxes and discounts out of the line's price. The sums are left
 * unrounded here.
 */
#include "documents/ledger/line_sums.hpp"

#include "documents/totals/special_taxes.hpp"
#include "platform/base/checked.hpp"

namespace talvoren {
namespace {

// Takes out a percentage that the price already contains: 120 at a rate of 20 gives 120 / 1.2 =
// 100, not the 96 that 20% off would leave.
double withoutPercent(double price, double rate) {
    return divide(price, 1 + rate / 100);
}

/// The VAT in a tobacco line's retail price.
double retailVat(const TGnlKalem& line) {
    return line.loadedGCMik2 - withoutPercent(line.loadedGCMik2, line.StHar_KDV);
}

/// With the VAT on it, where the price still holds VAT at this rate.
double specialTaxWithin(const TGnlFat& document, const TGnlKalem& line, double price, double vatRate) {
    if (line.REDMIK <= 0) return 0;
    const double tax = document.Kalemler.OtvTutari(line);
    constexpr double leastAmountBeforeReform = 100;
    // The tax value is read either as a percentage or as an amount. Without YTLSirket the size
    // decides: 40 is a percentage, 100 is already an amount.
    const bool isRate = session().YTLSirket() ? FiyatFarkiKalemiMi(document, line) : tax < leastAmountBeforeReform;
    // An amount is raised by the VAT on it, so a caller whose price has lost its VAT must pass a
    // rate of 0.
    if (!isRate) return KalemOtvTutari(document, line) * (1 + vatRate / 100);
    return price - withoutPercent(price, session().YTLSirket() ? OtvOranCarpani() * tax : tax);
}

/// The VAT on a line's free goods, spread over its units.
double freeGoodsVat(const TFatuPrm& parameters, const TGnlKalem& line) {
    if (line.rest->StHar_MalFisk == 0 || !parameters.MAL_FAZLASI_KDVSI.on() || line.rest->KoliStok) return 0;
    const double price =
        parameters.MALFAZKDVSIBRUTNET == 'B' ? withoutPercent(line.StHar_BF, line.StHar_KDV) : line.StHar_NF;
    // At 20% VAT, 2 free units priced at 50 give a VAT of 20, which is 2 on each of 10 units.
    // Without units the whole VAT is the answer, and a negative one becomes 0.
    const double vat = line.StHar_KDV * line.rest->StHar_MalFisk * price / 100;
    const double units = BirimCevrimKatsayisi(line);
    return std::max(0.0, units > 0 ? vat / units : vat);
}

double priceWithoutTaxes(const TransferSubject& subject, const TGnlKalem& line) {
    const double price = line.StHar_BF;
    if (!subject.header.KDV_DAHILMI) return price;
    // The VAT comes off first on this path, so the special tax is sought in what remains.
    if (subject.Prm.KDVDAHILONCEKDVDUSUL.on()) {
        const double withoutVat = withoutPercent(price, line.StHar_KDV);
        return withoutVat - specialTaxWithin(subject.document, line, withoutVat, 0);
    }
    // The VAT is reckoned on the net price here, while the special tax leaves together with its
    // own VAT.
    return price - specialTaxWithin(subject.document, line, price, line.StHar_KDV) -
           line.StHar_KDV * line.StHar_NF / 100 - freeGoodsVat(subject.Prm, line);
}

/// Before discounts, and without the taxes that have accounts of their own.
double grossPrice(const TransferSubject& subject, const TGnlKalem& line) {
    return priceWithoutTaxes(subject, line) + (line.REDMIK > 0 && subject.specialTaxIsCost() ? line.REDMIK : 0);
}

/// A pharmacist's first discount is no discount in the books.
double IlkIskontoDusulmusFiyat(const TransferSubject& subject, const TGnlKalem& line, double price) {
    if (!ModulSecenegiAcikMi(subject.header)) return price;
    const double rate = line.SatIsk[1];
    // At a rate of 10, a price of 110 becomes 100 by the division and 99 by the multiplication.
    return subject.Prm.ISKFARKLIHESAP.on() ? withoutPercent(price, rate) : price * (1 - rate / 100);
}

double goodsPrice(const TransferSubject& subject, const TGnlKalem& line) {
    using enum DocumentKind;
    // Tobacco is taxed on its retail price, so that VAT comes off the line's price, whether or not
    // discounts are posted apart.
    if (SigaraKdvKalemiMi(subject.document, line) &&
        isAnyOf(subject.document.kind(), salesInvoice, purchaseInvoice, purchaseDispatch))
        return line.StHar_BF - retailVat(line);
    // The net price has every discount off already.
    return subject.postsDiscounts() ? IlkIskontoDusulmusFiyat(subject, line, grossPrice(subject, line)) : line.StHar_NF;
}

class LinePass {
public:
    LinePass(const TransferSubject& subject, LedgerAccounts& accounts) : subject_{subject}, accounts_{accounts} {}

    // Callable only on a temporary, because it moves the sums out.
    LineSums run() && {
        for (auto& line : subject_.lines) {
            // This changes the snapshot itself, before the VAT and goods sums read the net price,
            // so later readers of the line see the positive price too.
            if (line.isPriceOnly() && line.StHar_NF < 0) line.StHar_NF = -line.StHar_NF;
            addVat(line);
            DepoBelgesiMi(subject_.document.kind()) ? addStock(line) : addGoods(line);
        }
        return std::move(sums_);
    }

private:
    void addVat(const TGnlKalem& line) {
        const double units = BirimCevrimKatsayisi(line);
        const double rate = line.StHar_KDV / 100;
        if (rate > 0) {
            // For lines that share a detail code, the rate of the last one stands.
            sums_.vatRates[line.card->MUH_DETAYKODU] = line.StHar_KDV;
            sums_.vat.add({line.card->MUH_DETAYKODU, line.rest->Proje_Kodu},
                          rate * units * (line.REDMIK + line.StHar_NF), line.rest->StHar_GCMik);
        }
        if (!SigaraKdvKalemiMi(subject_.document, line)) return;
        sums_.hasTobacco = true;
        // Only the excess over the ordinary VAT goes under the tobacco key: a retail VAT of 20 and
        // a net price of 80 at 20% give 16 above and 4 here. `postWithTobacco` relies on
        // `hasTobacco` being set only where an entry is made.
        sums_.vat.add({line.card->MUH_DETAYKODU, line.rest->Proje_Kodu, true},
                      (retailVat(line) - rate * line.StHar_NF) * units, line.rest->StHar_GCMik);
    }

    void addStock(const TGnlKalem& line) {
        const double amount = line.StHar_BF * KalemToplamMiktar(line);
        const auto key = accounts_.GenisDetayAnahtari(line);
        if (!subject_.ProjeDetayliMi()) return sums_.goods.add(key, amount, quantityOf(line));
        // With no account chosen yet, the detail code keeps the goods apart.
        sums_.details.add({.account = {},
                           .reference = line.rest->referenceCode,
                           .project = line.rest->Proje_Kodu,
                           .detailCode = key.detailCode},
                          amount, quantityOf(line));
    }

    void addGoods(const TGnlKalem& line) {
        const double amount = goodsPrice(subject_, line) * BirimCevrimKatsayisi(line);
        const auto key = accounts_.GenisDetayAnahtari(line);
        const bool quickSale = subject_.HizKalemAyriMi() && HizliStokKoduMu(line.rest->Stok_Kodu);
        if (!quickSale && !subject_.ProjeDetayliMi()) return sums_.goods.add(key, amount, quantityOf(line));

        const int branch = subject_.document.YedekXBelgesiMi() ? line.Sube_Kodu : LedgerAccounts::ownBranch;
        // Project detail takes precedence, so a quick-sale line uses its own Muh_Kodu only without
        // it.
        const auto account =
            subject_.ProjeDetayliMi() ? accounts_.StokHesapKoduAl(key, branch) : line.rest->Muh_Kodu.str();
        sums_.details.add({account, line.rest->referenceCode, line.rest->Proje_Kodu, line.Sube_Kodu}, amount,
                          quantityOf(line));
    }

    double quantityOf(const TGnlKalem& line) const { return subject_.inLedgerUnit(line, KalemToplamMiktar(line)); }

    const TransferSubject& subject_;
    LedgerAccounts& accounts_;
    LineSums sums_;
};

} // namespace

// Has to run before the sections, which read these sums.
LineSums sumLines(const TransferSubject& subject, LedgerAccounts& accounts) {
    return LinePass{subject, accounts}.run();
}

} // namespace talvoren
