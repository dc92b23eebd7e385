/*
 * Turns a Collection into movements on bank accounts or current accounts. writeMovements is the
 * entry: if the paper waited at a bank, the amount goes from the waiting account to the receiving
 * one, through the bank module when it is integrated and through current accounts otherwise; the
 * debtor and creditor follow where the collection posts them. Amounts travel as a signed debit
 * inside a Movement until writeToBank or writeToAccount splits them into a side and an absolute
 * amount. The key suffix sets expense and exchange difference postings apart from the main ones.
 */
#include "core/parameters/company.hpp"
#include "finance/vouchers/payments/collection.hpp"
#include "integration/postings/bank_account.hpp"
#include "platform/base/checked.hpp"

#include <cmath>

namespace talvoren {
namespace {

struct Movement {
    std::string account;
    double debit = 0; ///< Negative for a credit.
    ForeignAmount currency;
    std::string description;
    // A view, so it must point at text that outlives the movement, as the static constants of
    // Collection do.
    std::string_view keySuffix{};
};

void writeToBank(const Collection& run, const Movement& wanted) {
    TBankaHareketKaydi movement;
    movement.KAVHESKODU = wanted.account;
    movement.TARIH = movement.VADETARIH = movement.EFFEKTIFTARIH = run.voucher.ISLEM_TARIHI;
    // The suffix alone marks a bank expense; an expense built without Collection::ofExpense would
    // be booked as an ordinary voucher movement.
    movement.HARTURU =
        wanted.keySuffix == Collection::ofExpense ? bankMovementKind::expense : bankMovementKind::voucher;
    movement.BA = wanted.debit > 0 ? "B" : "A";
    movement.TUTAR = std::abs(wanted.debit);
    movement.DOVIZTIPI = narrow<std::int16_t>(wanted.currency.type);
    movement.DOVIZTUTAR = wanted.currency.amount;
    movement.ACIKLAMA = wanted.description;
    movement.BELGENO = run.voucher.FISNO;
    movement.PLASIYERKODU = run.voucher.DEKPLASKODU;
    movement.PROJEKODU = run.project();
    movement.ENTEGREFKEY = run.key(wanted.keySuffix);
    BankaHareketiYaz(movement, true);
}

void writeToAccount(const Collection& run, const Movement& wanted) {
    auto movement = newVoucherMovement(wanted.account, run.voucher.ISLEM_TARIHI);
    // The sign picks the side and the amount goes in unsigned, so -250 becomes a credit of 250.
    setSide(movement, wanted.debit > 0, std::abs(wanted.debit));
    movement.DOVIZ_TURU = narrow<std::uint8_t>(wanted.currency.type);
    movement.DOVIZ_TUTAR = wanted.currency.amount;
    movement.ACIKLAMA = wanted.description;
    movement.BELGE_NO = run.voucher.FISNO;
    movement.RAPOR_KODU2 = run.voucher.CariRaporKodu;
    movement.PLASIYER_KODU = run.voucher.DEKPLASKODU;
    movement.PROJE_KODU = run.project();
    movement.ENT_REF_KEY = run.key(wanted.keySuffix);
    writeOrRefuse(movement);
}

std::string describedBySide(const Collection& run, double debit, const std::string& text) {
    return run.described(debit > 0 ? DescriptionKind::accountDebit : DescriptionKind::accountCredit, text);
}

// The cost is taken from the receiving account: a MasrafTutari of 10 gives a debit of -10, and of
// 10 in a reversal.
Movement expense(const Collection& run, DescriptionKind kind) {
    return {run.voucher.VIRMANHES_KOD, run.directed(-run.MasrafTutari), run.expenseCurrency(),
            run.described(kind, run.voucher.SC_NO + (run.note ? " NOLU SEN. MASRAFI" : " NOLU ÇEK MASRAFI")),
            Collection::ofExpense};
}

Movement exchangeDifference(const Collection& run, DescriptionKind kind) {
    // Only the currency type is set, so the foreign amount keeps its default of 0.
    return {run.voucher.TAHTEMHES_KOD, run.KurFarkiTutari, ForeignAmount{run.voucher.DEKDOVTIPI},
            run.described(kind, run.voucher.SC_NO + (run.note ? " NOLU SEN.KUR FARKI" : " NOLU ÇEK KUR FARKI")),
            Collection::ofExchangeDifference};
}

void moveBetweenBankAccounts(const Collection& run) {
    const auto& voucher = run.voucher;
    const Movement leaving{voucher.TAHTEMHES_KOD, run.directed(-run.ToplamTutar), run.totalCurrency(),
                           run.described(DescriptionKind::bankMovement, voucher.DEKONTACIK)};
    // leaving.debit has already been through directed(), so it is simply negated; a second
    // directed() would undo the turn of a reversal. A total of 1000 gives -1000 and 1000, in a
    // reversal 1000 and -1000.
    Movement arriving{voucher.VIRMANHES_KOD, -leaving.debit, leaving.currency, leaving.description};
    if (run.note) {
        arriving.currency = run.transferCurrency(run.ToplamTutar);
        arriving.description = run.described(DescriptionKind::noteTransfer, leaving.description);
    }

    writeToBank(run, leaving);
    writeToBank(run, arriving);
    // Here the whole total arrives, for notes too, so the expense needs its own movement: 1000 in
    // and 10 out leave 990.
    if (run.MasrafTutari > 0) writeToBank(run, expense(run, DescriptionKind::bankExpense));
    if (run.postsExchangeDifference())
        writeToBank(run, exchangeDifference(run, DescriptionKind::bankExchangeDifference));
}

/// Without the bank module a bank is a current account. A note arrives there less its expense.
void moveBetweenCurrentAccounts(const Collection& run) {
    const auto& voucher = run.voucher;
    const auto total = run.directed(run.ToplamTutar);
    const Movement leaving{voucher.TAHTEMHES_KOD, -total, run.totalCurrency(),
                           describedBySide(run, -total, voucher.DEKONTACIK)};
    Movement arriving{voucher.VIRMANHES_KOD, total, leaving.currency, describedBySide(run, total, leaving.description)};
    if (run.note) {
        arriving.debit = run.directed(run.BankaTutari);
        arriving.currency = run.transferCurrency(run.BankaTutari);
    }

    writeToAccount(run, leaving);
    writeToAccount(run, arriving);
    // A note of 1000 with an expense of 10 has arrived as 990, so charging the expense again would
    // take it twice. A cheque arrived in full and is still to be charged.
    if (!run.note && run.MasrafTutari > 0) {
        auto charge = expense(run, DescriptionKind::accountExpense);
        // Only the type is replaced; the foreign amount stays as expenseCurrency() gave it.
        charge.currency.type = voucher.DEKDOVTIPI;
        writeToAccount(run, charge);
    }
    if (run.postsExchangeDifference())
        writeToAccount(run, exchangeDifference(run, DescriptionKind::accountExchangeDifference));
}

} // namespace

void writeMovements(const Collection& run) {
    if (run.atBank()) company().banksIntegrated ? moveBetweenBankAccounts(run) : moveBetweenCurrentAccounts(run);
    // The parties are posted whether or not the paper was at a bank. Their amounts come signed
    // from amount(party), so no directed() is applied here.
    if (!run.postsParties()) return;
    for (const auto party : {Collection::Party::debtor, Collection::Party::creditor})
        writeToAccount(run, {run.account(party), run.amount(party), run.currency(party),
                             describedBySide(run, run.amount(party), run.voucher.DEKONTACIK)});
}

} // namespace talvoren
