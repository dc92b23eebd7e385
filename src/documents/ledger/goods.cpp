/*
 * Posts the goods of a document from the sums already gathered from its lines. With the header's
 * own account there is a single record; otherwise line details go first, and the rest follows by
 * item group or as one amount to the default account. VAT by item comes last, if it is posted that
 * way. The fields of the batch's record outlive a posting, so the functions here set or reset them
 * around it.
 */
#include "documents/ledger/sections.hpp"

namespace talvoren {
namespace {

void postToOwnAccount(TransferRun& run) {
    const auto& document = run.document;
    if (document.kind() == DocumentKind::purchaseInvoice && !document.has(DocumentOption::convertingDispatchNote))
        document.HataForm.inform(documentMessage(ledgerMessage::postedToOwnAccount));
    run.batch.post(run.header.goodsAccount, run.sums.goodsTotal(), LedgerStep::goodsByItem);
}

/// Answers what it has posted.
double postLineDetails(TransferRun& run) {
    double posted = 0;
    for (const auto& [detail, amount, quantity] : run.sums.details) {
        postLineDetail(run, detail, detail.account, amount, quantity);
        // Rounded one by one, so that the rest is reduced by whole ledger amounts: at two
        // decimals, 10.004 and 20.004 count as 30.00.
        posted += run.document.Yuvarla(amount);
    }
    // The last detail may have marked another branch, and the mark would otherwise pass to the
    // records that follow.
    if (run.document.YedekXBelgesiMi()) run.batch.record.Reserved5 = switchLetter(false);
    return posted;
}

/// One company keeps its quantities as amounts too, on a pair of memo accounts.
bool keepsQuantityAccounts() {
    return faturaSwitch("AFTASOZEL") && faturaSetting("AFTASOZEL") == session().VeriTabaniAdi;
}

// The pair cancels out, 12 on one account and -12 on the other, so the batch stays in balance. Due
// days are cleared for it, which is why postGroups sets them again for each group.
void postQuantityPair(TransferRun& run, int detailCode, double quantity) {
    const auto& accounts = run.accounts.ofDetailCode(detailCode);
    run.batch.record.DueDays = 0;
    run.batch.post(accounts.Satis_Diger[1], quantity, LedgerStep::goodsByItem);
    run.batch.post(accounts.Satis_Diger[2], -quantity, LedgerStep::goodsByItem);
}

void postGroups(TransferRun& run) {
    for (const auto& [key, amount, quantity] : run.sums.goods) {
        // A group without an amount gets no quantity pair either.
        if (amount == 0) continue;
        run.batch.begin(LineKind::goods);
        run.batch.setDueDays();
        run.batch.setQuantity(quantity);
        run.batch.post(run.accounts.StokHesapKoduAl(key), amount, LedgerStep::goodsByItem);
        if (keepsQuantityAccounts()) postQuantityPair(run, key.detailCode, quantity);
    }
}

// With 1000 gross and 100 of discounts, the goods are 1000 if the discounts get records of their
// own, else 900. A special tax of 50 that counts as cost makes that 1050 or 950.
double goodsOfHeader(const TransferRun& run) {
    const auto& header = run.header;
    const double goods =
        run.postsDiscounts() ? header.BRUTTUTAR : IskontoluTutar(run.document, {.withoutSpecialTax = true});
    return header.specialConsumptionTax != 0 && run.specialTaxIsCost() ? goods + header.specialConsumptionTax : goods;
}

void postToDefaultAccount(TransferRun& run, double amount) {
    const auto step = !run.purchaseSide() ? LedgerStep::soldGoods
                      : run.isReturn()    ? LedgerStep::returnedGoods
                                          : LedgerStep::purchasedGoods;
    run.batch.setQuantity(run.header.TOPLAM_MIK);
    run.batch.post(run.accounts.defaultGoodsAccount(), amount, step);
}

} // namespace

// The account is given apart from the detail, so a caller can post the same detail to another one.
// Project, branch and reference are set before the posting, which writes the record as it then
// stands.
void postLineDetail(TransferRun& run, const LineDetail& detail, const std::string& account, double amount,
                    double quantity) {
    auto& record = run.batch.record;
    if (run.accounts.ReferansHesabiMi(account)) record.AccountReferenceCode = trim(detail.reference);
    record.ProjectCode = detail.project;
    if (run.document.YedekXBelgesiMi() && OrtakMuhasebeKaydiDegilMi()) {
        record.Reserved5 = switchLetter(detail.branch != session().GetSubeKodu());
        record.Reserved9 = detail.branch;
    }
    run.batch.setDueDays();
    run.batch.setQuantity(quantity);
    run.batch.post(account, amount, LedgerStep::lineDetail);
}

void postGoods(TransferRun& run) {
    run.batch.begin(LineKind::goods);
    if (run.header.Yedek == spareLetter::ownAccount) return postToOwnAccount(run);

    // Has to come before the default account, which gets only the remainder: of 1000 in the header
    // with 300 posted apart, 700.
    const double postedApart = postLineDetails(run);
    if (run.postsByItem())
        postGroups(run);
    else if (!run.sums.goods.empty())
        postToDefaultAccount(run, goodsOfHeader(run) - postedApart);
    if (postsVatByItem(run)) postVatByItem(run);
}

} // namespace talvoren
