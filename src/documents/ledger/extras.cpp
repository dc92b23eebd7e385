/*
 * Posts the two extra amounts, the special consumption tax, the rounding and the extra costs of a
 * document, a section for each. The sections share the batch's record, so those that need due days
 * and the header's project set them anew after begin. Split amounts are gathered by code or item
 * and settled on the header's figure before posting. The first extra and the extra costs exclude
 * each other, by whether the document is priced from the currency summary.
 */
#include "documents/ledger/sections.hpp"
#include "documents/storage/lookups.hpp"

// What a document holds beside its goods, discounts and VAT.

namespace talvoren {
namespace {

/// In YEDEK23 and YEDEK24: the special tax goes to the company's own account for it.
constexpr char companyAccount = '1';

void beginExtra(TransferRun& run, LineKind kind) {
    run.batch.begin(kind);
    run.batch.setDueDays();
    run.batch.setProjectOfHeader();
}

const std::string& extraAccount(const TransferRun& run, int number) {
    return run.bySide(run.invoicing.AlismHesKod, run.invoicing.SatismHesKod)[number];
}

// Only a withholding with a special code has an account by code; otherwise the second extra has
// the usual account of its side.
std::string secondExtraAccount(const TransferRun& run) {
    if (!secondExtraIsWithholding(run.Prm) || !isSpecialCode(run.header.KOD2)) return extraAccount(run, 2);
    return TevkifatHesapKodu(run.document.Query, run.header.KOD2, run.request.side, extraAccount(run, 2));
}

/// Invoices, open dispatch notes, orders and offers: not billed notes, proformas or closed exports.
bool withholdingCarriesVat(DocumentKind kind) {
    using enum DocumentKind;
    return isAnyOf(kind, salesInvoice, purchaseInvoice, salesDispatch, purchaseDispatch, purchaseOrder, salesOrder,
                   purchaseOffer, salesOffer);
}

// A positive withholding can carry the VAT with it: 180 of VAT and 20 of FAT_ALTM2 are posted as
// 200. An amount of 0 or less stays as it is.
double secondExtraAmount(const TransferRun& run) {
    const auto& header = run.header;
    const bool withVat = header.FAT_ALTM2 > 0 && secondExtraIsWithholding(run.Prm) &&
                         withholdingCarriesVat(run.document.kind()) && faturaSwitch(withholdingSwitch);
    return withVat ? header.KDV + header.FAT_ALTM2 : header.FAT_ALTM2;
}

void postWithholdingByCode(TransferRun& run, const std::string& usualAccount) {
    auto& document = run.document;
    KeyedSums<std::string> withheld;
    for (int index = 0; index < document.TevkifatAgaci.Count(); ++index) {
        const auto& [code, amount] = document.TevkifatAgaci.Records(index);
        withheld.add(code, amount);
    }
    // The amounts by code have to come to the header's figure, or the records would differ from
    // what the rest of the document counts with.
    withheld.settleOn(run.header.FAT_ALTM2, run.rounding());
    const auto* column = run.purchaseSide() ? "ALIS_HESAP_KODU" : "SATIS_HESAP_KODU";
    for (const auto& entry : withheld) {
        auto& codes = document.TevkifatQuery;
        // The column is read from the row that FindKey has found, so the search has to come first.
        // A code that is not found falls back on the usual account.
        run.batch.postWithReference(codes.FindKey(entry.key) ? codes[column].AsString() : usualAccount, entry.amount,
                                    LedgerStep::secondExtra);
    }
}

void postSpecialTaxByItem(TransferRun& run, char parameter) {
    KeyedSums<int> taxes;
    for (const auto& line : run.lines)
        if (line.REDMIK != 0) taxes.add(line.card->MUH_DETAYKODU, line.rest->StHar_GCMik * line.REDMIK);
    taxes.settleOn(run.header.specialConsumptionTax, run.rounding());
    for (const auto& tax : taxes)
        run.batch.postWithReference(run.accounts.specialTaxAccountOfItems(tax.key, parameter), tax.amount,
                                    LedgerStep::specialTax);
}

bool roundsTotal(const TransferRun& run) {
    constexpr int leastRoundingMode = 2;
    return run.Prm.roundingDigit >= leastRoundingMode ||
           faturaSwitch(SatisBelgesiMi(run.document.kind()) ? "SATFATKARSITOPLAM" : "ALFATKARSITOPLAM");
}

} // namespace

void postFirstExtra(TransferRun& run) {
    const auto& document = run.document;
    // Such a document has its extra costs posted by postExtraCosts instead.
    if (document.has(DocumentOption::pricedFromCurrencySummary)) return;
    if (document.has(DocumentOption::exportClosing) && IsSwitchOn("IHRACAT", "EKMALIYETMUHKODSUZ")) return;
    beginExtra(run, LineKind::firstExtra);
    run.batch.postWithReference(extraAccount(run, 1), run.header.FAT_ALTM1, LedgerStep::firstExtra);
}

void postSecondExtra(TransferRun& run) {
    if (withholdingGoesWithVat(run)) return;
    beginExtra(run, LineKind::secondExtra);
    const auto account = secondExtraAccount(run);
    // The split needs an amount, collected codes and withholding by line; without one of them a
    // single record is posted. The split comes to FAT_ALTM2 itself, without the VAT that
    // secondExtraAmount may add.
    if (run.header.FAT_ALTM2 != 0 && run.document.TevkifatAgaci.Count() > 0 && SatirBaziTevkifatMi())
        return postWithholdingByCode(run, account);
    run.batch.postWithReference(account, secondExtraAmount(run), LedgerStep::secondExtra);
}

void postSpecialTax(TransferRun& run) {
    const double tax = run.header.specialConsumptionTax;
    // A tax that is part of the cost is added to the goods by goodsOfHeader and must not be posted
    // again.
    if (tax <= 0 || run.specialTaxIsCost()) return;
    beginExtra(run, LineKind::specialTax);
    constexpr auto step = LedgerStep::specialTax;
    // The two records cancel out, 50 and -50. That fits amountDue, which leaves a deferred tax out
    // of what the account owes.
    if (run.defersTaxes()) {
        run.batch.postWithReference(run.Prm.TecTerOtvKodu, tax, step);
        run.batch.postWithReference(run.Prm.BorcluOtvKodu, -tax, step);
        return;
    }

    const auto& parameters = company();
    // Returns have accounts of their own, which come before the choice by letter below.
    if (run.header.TIPI == ft_Iade)
        return run.batch.postWithReference(
            run.bySide(parameters.purchaseReturnSpecialTaxAccount, parameters.salesReturnSpecialTaxAccount), tax, step);
    const char choice = run.bySide(parameters.purchaseSpecialTaxDigit, parameters.salesSpecialTaxDigit);
    // Both '0' and '1' lead to the company's account. Another character picks the account of the
    // items and is passed on for that.
    if (choice != '0' && choice != companyAccount) return postSpecialTaxByItem(run, choice);
    run.batch.postWithReference(run.bySide(parameters.purchaseSpecialTaxAccount, parameters.salesSpecialTaxAccount),
                                tax, step);
}

void postRounding(TransferRun& run) {
    if (!roundsTotal(run)) return;
    run.batch.begin(LineKind::rounding);
    run.batch.postWithReference(run.invoicing.YuvarlamaKodu, run.header.YUVARLAMA, LedgerStep::rounding);
}

/// They are in the price of the goods now, and leave the accounts that collected them. The last is the value of the
/// goods themselves, which stays where it is if the current account is posted to.
void postExtraCosts(TransferRun& run) {
    const auto& document = run.document;
    if (!document.has(DocumentOption::pricedFromCurrencySummary)) return;
    run.batch.begin(LineKind::extraCost, run.header.FATIRS_NO.str() + documentMessage(ledgerMessage::extraCostSuffix));
    // A reference, so that clearing the amounts below changes the header's summary itself.
    auto& costs = run.header.DovizOzeti.costs;
    for (int number = 1; number <= costs.size(); ++number) {
        auto& cost = costs[number];
        // A cost without an account is not posted and keeps its amount in the summary.
        if (cost.account.empty()) continue;
        run.batch.setProjectOfHeader();
        run.batch.postWithReference(cost.account, -cost.amount, LedgerStep::extraCost);
        // Takes the record just posted back: -500 is followed by 500 on the same account.
        if (number == costs.size() && !document.has(DocumentOption::noAccountPosting))
            run.batch.post(cost.account, cost.amount, LedgerStep::extraCost);
        // Cleared once it is posted, so that the summary no longer holds a cost that has left its
        // account.
        cost.amount = 0;
    }
}

} // namespace talvoren
