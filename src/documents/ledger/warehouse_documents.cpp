/*
 * Posts warehouse slips and transfers to the ledger through run.batch, as signed amounts. postSlip
 * gives the accounts of the lines one sign and the stock the opposite one. postTransfer looks up
 * the other branch's account, then posts the receipt or the issue, depending on
 * request.counterpartPass. Both work on one shared batch record: postSlipLines begins it anew for
 * each of its postings and postTransfer begins it once, while postSlipStock begins none and so has
 * to follow postSlipLines.
 */
#include "documents/ledger/sections.hpp"

#include <algorithm>

// Journal lines, in which a positive amount is a debit.

namespace talvoren {
namespace {

/// The further accounts of a detail record that hold its stock.
constexpr int stockColumn = 3;
// Replaces stockColumn only for the goods groups of a slip, when invoicing.MalBazKdv is set.
// Transfers and postDetails read stockColumn regardless.
constexpr int stockColumnBesideVat = 1;

constexpr double debit = 1;
constexpr double credit = -1;

void postDetails(TransferRun& run, double sign) {
    for (const auto& [detail, amount, quantity] : run.sums.details)
        postLineDetail(run, detail, run.accounts.ofDetailCode(detail.detailCode).Satis_Diger[stockColumn],
                       sign * amount, quantity);
}

/// Calls post(account, group) for each group of goods that has a value.
void forEachGroup(TransferRun& run, int column, const auto& post) {
    // A group whose amount is 0 gets no posting, even if it has a quantity. postDetails has no
    // such test and posts each detail.
    for (const auto& group : run.sums.goods)
        if (group.amount != 0) post(run.accounts.ofDetailCode(group.key.detailCode).Satis_Diger[column], group);
}

std::string slipDescription(const TransferRun& run) {
    const auto& header = run.header;
    // For number A17 and the text "Repair" this gives "A17 Repair" when the parameter is on.
    // Without the text or the parameter it is "A17 AMB.GIR." for a receipt slip and "A17 SARFIYAT"
    // for another kind.
    if (!header.ACIKLAMA.empty() && run.Prm.slipDescriptionOnLedger.on())
        return header.FATIRS_NO.str() + " " + header.ACIKLAMA.str();
    return header.FATIRS_NO.str() + (header.Tip == DocumentKind::receiptSlip ? " AMB.GIR." : " SARFIYAT");
}

void postToAccountOfLine(TransferRun& run, const TGnlKalem& line, double amount, double quantity) {
    auto& batch = run.batch;
    const bool referenced = run.accounts.ReferansHesabiMi(line.rest->Muh_Kodu);
    // The record is begun first, then completed, then posted. It gets either the line's reference
    // code or the header's project, not both.
    batch.begin(LineKind::goods, slipDescription(run) + (referenced ? ReferansEki(line) : ""));
    if (referenced)
        batch.record.AccountReferenceCode = line.rest->referenceCode;
    else
        batch.setProjectOfHeader();
    batch.setQuantity(quantity);
    batch.post(line.rest->Muh_Kodu, amount, LedgerStep::slipLines);
}

void postSlipLines(TransferRun& run, double sign) {
    const auto& first = run.firstLine();
    // When all lines share one account, a single posting of the header's totals replaces one per
    // line. Two lines worth 300 and 200 on the same account give one posting of 500; on different
    // accounts they give 300 and 200. The header's quantity is passed on as it stands, whereas the
    // separate lines are converted by inLedgerUnit.
    if (std::ranges::all_of(run.lines, [&](const auto& line) { return line.rest->Muh_Kodu == first.rest->Muh_Kodu; }))
        return postToAccountOfLine(run, first, sign * run.header.BRUTTUTAR, run.header.TOPLAM_MIK);
    for (const auto& line : run.lines)
        postToAccountOfLine(run, line, sign * line.StHar_NF * line.rest->StHar_GCMik,
                            run.inLedgerUnit(line, line.rest->StHar_GCMik));
}

void postSlipStock(TransferRun& run, double sign) {
    constexpr auto step = LedgerStep::warehouseCounterpart;
    // Without posting by item, the whole gross amount goes to one account, and neither details nor
    // groups are read.
    if (!run.postsByItem())
        return run.batch.post(run.accounts.furtherSalesAccount(), sign * run.header.BRUTTUTAR, step);
    postDetails(run, sign);
    forEachGroup(run, run.invoicing.MalBazKdv ? stockColumnBesideVat : stockColumn,
                 [&](const std::string& account, const auto& group) {
                     // Set before post, so that the group is posted with its own quantity and not
                     // with that of the slip line before it.
                     run.batch.record.Quantity = group.quantity;
                     run.batch.post(account, sign * group.amount, step);
                 });
}

/// The other branch's default stock account; nothing when it posts by item, or the transfer names no other branch.
std::optional<std::string> stockAccountOfOtherBranch(TransferRun& run) {
    if (!run.request.interBranch) return std::nullopt;
    const int branch = run.request.counterpartPass ? run.header.GelSube_Kodu : run.header.GitSube_Kodu;
    auto& query = run.document.Query;
    if (!query.OpenSQL(sql("Select SAT_HES_KOD3,ALIS_HES_DET From TBLParam Where Sube_Kodu = {}", branch)))
        run.stop(documentMessage(failureOf(LedgerStep::branchParameters)));
    run.document.HataForm.inform(documentMessage(successOf(LedgerStep::branchParameters)));
    // Only a value that begins with 'E' means posting by item. An empty one does not, so the
    // default account is returned.
    if (query["ALIS_HES_DET"].AsString().starts_with('E')) return std::nullopt;
    return query["SAT_HES_KOD3"].AsString();
}

void postIssue(TransferRun& run, const std::optional<std::string>& otherAccount) {
    if (!run.stock.AlisHesDet) {
        constexpr auto step = LedgerStep::warehouseCounterpart;
        run.batch.post(run.accounts.furtherSalesAccount(), credit * run.header.BRUTTUTAR, step);
        // Offsets the credit above: a transfer of 500 posts -500 here and +500 to the other
        // branch. The test is whether there is an account at all, so a transfer within the branch
        // posts the credit alone.
        if (otherAccount) run.batch.post(*otherAccount, debit * run.header.BRUTTUTAR, step);
        return;
    }
    postDetails(run, credit);
    forEachGroup(run, stockColumn, [&](const std::string& account, const auto& group) {
        run.batch.post(account, credit * group.amount, LedgerStep::transferIssue);
    });
}

void postReceipt(TransferRun& run, const std::optional<std::string>& otherAccount) {
    // The other branch's account takes the whole gross amount in one posting, which replaces the
    // details and groups.
    if (otherAccount) return run.batch.post(*otherAccount, debit * run.header.BRUTTUTAR, LedgerStep::transferReceipt);
    postDetails(run, debit);
    forEachGroup(run, stockColumn, [&](const std::string& account, const auto& group) {
        run.batch.postWithReference(account, debit * group.amount, LedgerStep::transferReceiptByItem);
    });
}

} // namespace

void postSlip(TransferRun& run) {
    // Both halves take their sign from this one value. If it is 1 and the gross amount is 500, the
    // lines post -500 and the stock +500.
    const double stockSign = run.bySide(debit, credit);
    postSlipLines(run, -stockSign);
    postSlipStock(run, stockSign);
}

void postTransfer(TransferRun& run) {
    const auto otherAccount = stockAccountOfOtherBranch(run);
    run.batch.begin(LineKind::goods, run.header.FATIRS_NO.str() + " TALEP FISI");
    run.request.counterpartPass ? postReceipt(run, otherAccount) : postIssue(run, otherAccount);
}

} // namespace talvoren
