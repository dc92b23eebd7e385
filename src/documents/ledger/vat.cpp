/*
 * Posts a document's VAT by one of several routes: a deferred pair, tobacco apart, by item, by
 * rate, or in one record. `postVat` chooses among them, except that VAT by item is posted through
 * `postVatByItem` in the goods section, and `postVat` must then not post it again. The header's
 * VAT total rules over the line sums, and the difference is put on one of the records. The routes
 * share the batch's record, so a field set for one post stays until something sets it again.
 */
#include "core/session/shown_formats.hpp"
#include "documents/ledger/sections.hpp"
#include "documents/storage/lookups.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

/// The values of FATURA/TEVKİFAT under which a sale posts only the VAT that is not withheld.
constexpr std::string_view toVatAccount = "C";
constexpr std::string_view toAccountOfCode = "K";

/// The further accounts of a detail record that hold its VAT.
constexpr int purchaseVatColumn = 2;
constexpr int salesVatColumn = 3;

constexpr const char* impossibleAccount = "           .";

bool postsTobaccoApart(const TransferRun& run) {
    return run.invoicing.BirdenFazlaKdv && run.sums.hasTobacco;
}

/// Sets Code to the account of the company's rate that equals this one, if there is one.
void KdvHesapKoduYaz(TransferRun& run, double rate) {
    // A rate the company lacks leaves Code alone, so in `vatAccountOfItems` the item's account
    // remains.
    if (const auto number = run.accounts.vatRateNumber(rate)) run.batch.record.Code = run.accounts.vatAccount(*number);
}

// Besides answering the account, this writes it to the batch's record, except for tobacco. On a
// return, the account of the rate takes the place of the item's.
std::string vatAccountOfItems(TransferRun& run, const VatDetail& detail) {
    const auto& accounts = run.accounts.ofDetailCode(detail.detailCode).Satis_Diger;
    if (detail.tobacco) return accounts[parseInteger(faturaSetting("SIGARA_ENTEGRASYON"))];
    run.batch.record.Code = accounts[run.bySide(purchaseVatColumn, salesVatColumn)];
    if (run.isReturn()) KdvHesapKoduYaz(run, run.sums.vatRates[detail.detailCode]);
    return run.batch.record.Code;
}

// The two records cancel out: a VAT of 200 is posted as 200 and -200, so the batch's balance does
// not change.
void postDeferredVat(TransferRun& run) {
    const auto& Prm = run.Prm;
    const bool registered = run.header.EXPORTTYPE == exportType::registered;
    run.batch.setProjectOfHeader();
    run.batch.post(registered ? Prm.TecTerKdvKodu : Prm.KdvAlacakKodu, run.header.KDV, LedgerStep::vat);
    run.batch.post(registered ? Prm.BorcluKdvKodu : Prm.KdvBorcKodu, -run.header.KDV, LedgerStep::vat);
}

/// What retail prices add goes to an account of its own, and the rest in one record.
void postWithTobacco(TransferRun& run) {
    auto& batch = run.batch;
    const auto account = faturaSetting(run.purchaseSide() && run.isReturn() ? "SIGARAIADEKDVKODU" : "SIGARAKDVKODU");
    double rest = run.header.KDV;
    for (const auto& [detail, amount, quantity] : run.sums.vat) {
        if (!detail.tobacco) continue;
        batch.record.ProjectCode = detail.project;
        batch.record.Quantity = run.invoicing.MikMuhaGecsin ? quantity : 0;
        batch.postWithReference(account, amount, LedgerStep::goodsByItem);
        // The rounded amount is taken off, so that the records add up to the header's VAT: with
        // 100 in all and 30 for tobacco, 70 remain.
        rest -= run.document.Yuvarla(amount);
    }

    for (const auto& entry : run.sums.vat) batch.setQuantity(batch.record.Quantity + entry.quantity);
    // The tobacco lines made entries, so there is a last one.
    const auto& last = std::prev(run.sums.vat.end())->key;
    batch.record.ProjectCode = last.project;
    const auto number = run.accounts.vatRateNumber(run.sums.vatRates[last.detailCode]);
    // The remainder goes to the rate of the last entry, or to that item's ordinary VAT account if
    // the company has no such rate.
    batch.post(number ? run.accounts.vatAccount(*number) : vatAccountOfItems(run, {last.detailCode, {}}), rest,
               LedgerStep::goodsByItem);
}

/// The VAT of each rate. The first rate that has any takes whatever keeps them from making `total`: the withholding
/// that goes with the VAT, or a VAT total that is not the sum of its rates.
KeyedSums<double> vatByRate(const TransferRun& run, double total) {
    KeyedSums<double> amounts;
    for (const auto& entry : run.header.KdvDagilimi)
        if (entry.amount != 0) amounts.add(entry.rate, entry.amount);
    // A total without any rate behind it is put on the company's first rate; otherwise it would
    // not be posted.
    if (amounts.empty() && total != 0) amounts.add(company().KdvOrani(1), total);
    // With 50 and 100 under two rates and a total of 120, the first becomes 20.
    amounts.settleOn(total, run.rounding());
    return amounts;
}

// The exception from `stop` ends the transfer before the batch is sent.
[[noreturn]] void refuseRate(TransferRun& run, double rate, double amount) {
    run.batch.record.Code = impossibleAccount;
    run.batch.record.Amount = amount;
    run.batch.MuhasebeSatiriYaz();
    run.stop(floatToText(rate, shownFormats()) + crlf + documentMessage(failureOf(LedgerStep::vat)));
}

// A withheld sale may name its account through KOD2; the account of the rate is handed to that
// lookup as well.
std::string accountOfRate(TransferRun& run, int rateNumber) {
    const auto& account = run.accounts.vatAccount(rateNumber);
    const bool ofCode = withholdingGoesWithVat(run) && faturaSetting(withholdingSwitch) == toAccountOfCode &&
                        isSpecialCode(run.header.KOD2);
    return ofCode ? TevkifatHesapKodu(run.document.Query, run.header.KOD2, run.request.side, account) : account;
}

// The first line with exactly this rate decides, and the document's first line if none has it.
std::string referenceOfRate(const TransferRun& run, double rate) {
    if (run.Prm.linesHaveReference.on())
        for (const auto& line : run.lines)
            if (line.StHar_KDV == rate) return line.rest->referenceCode;
    return run.firstLine().rest->referenceCode;
}

void postEachRate(TransferRun& run, double total) {
    for (const auto& entry : vatByRate(run, total)) {
        const double rate = entry.key;
        const auto number = run.accounts.vatRateNumber(rate);
        if (!number) refuseRate(run, rate, entry.amount);
        run.batch.setProjectOfHeader();
        if (hasAverageDueDays(run.document)) run.batch.setDueDays();
        // When the goods section posts the VAT, the loop still runs, so a rate unknown to the
        // company stops the transfer, and the record still gets its project and due days.
        if (postsVatByItem(run)) continue;
        run.batch.postWithReference(accountOfRate(run, *number), entry.amount, LedgerStep::vatOfRate,
                                    referenceOfRate(run, rate));
    }
}

} // namespace

// Without VAT on the lines this is false, so a VAT that only the header has is still posted by
// `postVat`.
bool postsVatByItem(const TransferRun& run) {
    return run.invoicing.MalBazKdv && run.postsByItem() && run.header.Yedek != spareLetter::ownAccount &&
           !run.defersTaxes() && !run.sums.vat.empty();
}

void postVatByItem(TransferRun& run) {
    // Detail codes that lead to the same account and project merge into one record.
    KeyedSums<std::pair<std::string, std::string>> byAccount;
    for (const auto& [detail, amount, quantity] : run.sums.vat)
        byAccount.add({vatAccountOfItems(run, detail), detail.project}, amount, quantity);
    byAccount.settleOn(run.header.KDV, run.rounding());

    auto& batch = run.batch;
    batch.begin(LineKind::vat);
    for (const auto& [key, amount, quantity] : byAccount) {
        const auto& [account, project] = key;
        batch.record.ProjectCode = project;
        batch.setQuantity(quantity);
        batch.postWithReference(account, amount, LedgerStep::goodsByItem, batch.record.AccountReferenceCode);
    }
}

bool withholdingGoesWithVat(const TransferRun& run) {
    if (run.purchaseSide() || !secondExtraIsWithholding(run.Prm)) return false;
    // These routes post the header's VAT alone, so a withholding counted into it would be lost.
    if (run.defersTaxes() || postsVatByItem(run) || postsTobaccoApart(run)) return false;
    const auto setting = faturaSetting(withholdingSwitch);
    return setting == toVatAccount || setting == toAccountOfCode;
}

void postVat(TransferRun& run) {
    run.batch.begin(LineKind::vat);
    if (run.defersTaxes()) return postDeferredVat(run);
    // VAT by item comes before this route, because `vatAccountOfItems` finds the tobacco account
    // itself.
    if (postsTobaccoApart(run) && !postsVatByItem(run)) return postWithTobacco(run);

    // Added with its own sign: a VAT of 150 and a FAT_ALTM2 of -30 make 120.
    const double total = run.header.KDV + (withholdingGoesWithVat(run) ? run.header.FAT_ALTM2 : 0);
    if (run.invoicing.BirdenFazlaKdv) return postEachRate(run, total);
    run.batch.setProjectOfHeader();
    // Without BirdenFazlaKdv the whole total goes to the account of rate number 1, whatever rates
    // the lines have.
    if (!postsVatByItem(run)) run.batch.postWithReference(accountOfRate(run, 1), total, LedgerStep::vat);
}

} // namespace talvoren
