/*
 * Chooses what stands against the goods of a transfer, a cash box or the account of the header's
 * card, and posts the amount due to that account. chooseCounterpart puts its codes into the shared
 * record, where they stay for the sections that follow, and answers the card's account if it is to
 * be posted to. postCurrentAccount then writes one record, a VAT part and a rest, or shares by
 * project. The amounts are negated on posting, to stand against the positive goods and taxes.
 */
#include "documents/ledger/sections.hpp"
#include "documents/save/support.hpp"
#include "documents/storage/accounts.hpp"
#include "integration/services/posting_rules.hpp"

namespace talvoren {
namespace {

constexpr char creditSide = 'A';
constexpr char debitSide = 'B';

bool isOnAccount(TFaturaTipi type) {
    return type == ft_Acik || type == ft_Ihracat || isReturn(type);
}

bool postsToOwnAccount(char accountKind) {
    const auto& parameters = company().CariEntegrasyon;
    switch (accountKind) {
    case 'A':
    case 'D':
    case 'T': return parameters.MuhMustd;
    case 'M':
    case 'S': return parameters.MuhSatd;
    case 'I': return parameters.MuhMustd || parameters.MuhSatd;
    default: return false;
    }
}

void KapaliFaturaIslemKodu(TransferRun& run) {
    run.batch.record.OperationCode = run.bySide(operation::cashCredit, operation::cashDebit);
    run.batch.record.CashCode = run.header.KS_KODU;
}

/// What the account owes or is owed.
double amountDue(const TransferRun& run) {
    const auto& header = run.header;
    const bool ofSummary =
        run.document.has(DocumentOption::bulkInvoice) && run.document.has(DocumentOption::pricedFromCurrencySummary);
    const double total = ofSummary ? header.DovizOzeti.grossAmount : header.GENELTOPLAM;
    // Deferred taxes are not owed yet: a total of 1320 with 200 of VAT and 20 of special tax gives
    // 1100.
    return run.defersTaxes() ? total - header.KDV - header.specialConsumptionTax : total;
}

bool splitsByProject(TransferRun& run, const std::string& account) {
    if (run.Prm.linesHaveReference.on()) return run.accounts.ReferansHesabiMi(account);
    return run.ProjeDetayliMi() && run.CariProjeDetaysizMi();
}

enum class AccountPart { whole, vat, withoutVat };

// For a net amount of 100, a REDMIK of 10 and 20 % VAT, the whole is 110 × 1.2 = 132, the VAT part
// 20 and the rest 112. The VAT on REDMIK stays in the rest, so that the two parts add up to the
// whole.
double partOfLine(const TransferRun& run, const TGnlKalem& line, AccountPart part) {
    const double rate = line.StHar_KDV / 100;
    if (part == AccountPart::vat) return rate * line.StHar_NF;
    if (run.defersTaxes()) return line.StHar_NF;
    const double withTaxes = (line.REDMIK + line.StHar_NF) * (1 + rate);
    return part == AccountPart::whole ? withTaxes : withTaxes - rate * line.StHar_NF;
}

/// Shares the total out as the lines do. The extra amounts follow them, and the first share takes the rounding.
void CariProjeDetayliYaz(TransferRun& run, const std::string& account, AccountPart part, double total) {
    using Share = std::pair<std::string, std::string>;
    KeyedSums<Share> ofLines;
    for (const auto& line : run.lines)
        if (!line.rest->KoliStok)
            ofLines.add({trim(line.rest->Proje_Kodu), trim(line.rest->referenceCode)},
                        partOfLine(run, line, part) * BirimCevrimKatsayisi(line));
    // Without a line to share by, the header's project takes the total.
    if (ofLines.empty()) ofLines.add({run.header.Proje_Kodu, {}}, total);

    const double extras = part == AccountPart::vat ? 0 : run.header.FAT_ALTM1 + run.header.FAT_ALTM2;
    const double sum = ofLines.total();
    KeyedSums<Share> shares;
    // With lines of 100 and 200 and extras of 30 the factor is 1 + 30 / 300, which makes the
    // shares 110 and 220. Lines that add up to 0 give no proportion and keep their amounts.
    for (const auto& entry : ofLines) shares.add(entry.key, entry.amount * (sum != 0 ? 1 + extras / sum : 1));
    shares.settleOn(total, run.rounding());

    for (const auto& share : shares) {
        run.batch.record.ProjectCode = share.key.first;
        run.batch.record.AccountReferenceCode = share.key.second;
        run.batch.post(account, -share.amount, LedgerStep::currentAccount);
    }
}

} // namespace

std::optional<std::string> chooseCounterpart(TransferRun& run) {
    auto& record = run.batch.record;
    record.CashCode = noCashBox;
    const bool paidThroughAccount = run.document.KapaliFaturaMi();
    // Here the cash box alone is the counterpart, so the card's account is not looked up.
    if (!isOnAccount(run.header.TIPI) && !paidThroughAccount) {
        KapaliFaturaIslemKodu(run);
        return std::nullopt;
    }

    const auto& card = run.header.Cari;
    if (!CariMuhKoduBelirle(run.bySide(creditSide, debitSide), card.Cari_Tip, record.Code, company().CariEntegrasyon,
                            company().MuhHesEnt, record))
        run.stop(documentMessage(ledgerMessage::noDefaultAccount));
    // Comes after the lookup, which is handed the same record, so that the operation and cash
    // codes set here are the ones that remain.
    if (paidThroughAccount) KapaliFaturaIslemKodu(run);
    return postsToOwnAccount(card.Cari_Tip) ? std::optional{card.M_KOD.str()} : std::nullopt;
}

void postCurrentAccount(TransferRun& run, const std::string& account) {
    run.batch.begin(LineKind::currentAccount);
    const bool byProject = splitsByProject(run, account);
    if (!byProject && hasAverageDueDays(run.document)) run.batch.setDueDays();
    const auto post = [&](const std::string& target, AccountPart part, double amount) {
        byProject ? CariProjeDetayliYaz(run, target, part, amount)
                  : run.batch.post(target, -amount, LedgerStep::currentAccount);
    };

    const auto vatAccount = CariHesapKoduGetir(run.document);
    // Deferred taxes are not in the amount due, so there is no VAT part to split off.
    if (vatAccount.empty() || run.defersTaxes()) return post(account, AccountPart::whole, amountDue(run));

    const auto& header = run.header;
    // The header's currency amounts fit the two undivided records only, not shares by project.
    // With 120 in all and 20 of VAT, the first record gets 20 and the second 100.
    if (!byProject) run.batch.record.FXAmount = header.DovizKdv;
    post(CariMuhasebeKodu(run.document.Query, vatAccount), AccountPart::vat, header.KDV);
    if (!byProject) run.batch.record.FXAmount = header.DovizTut - header.DovizKdv;
    post(account, AccountPart::withoutVat, amountDue(run) - header.KDV);
}

} // namespace talvoren
