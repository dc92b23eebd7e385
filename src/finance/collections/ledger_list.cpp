/*
 * Builds the ledger lines for an invoice's collections and later hands them to the provider. A
 * builder takes the cash, customer and bank records in that order and holds the card expenses
 * apart, so that like ones can be merged before they are appended at the end. The lists keep
 * debits positive, and the sign is turned only when the lines are handed over. The accounts are
 * checked against MUPLAN at that point too, not while the list is built.
 */
#include "finance/collections/ledger_list.hpp"

#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "integration/providers/provider.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/letter_case.hpp"
#include "root/session/operation_type.hpp"

#include <algorithm>

namespace talvoren {
namespace {

/// A card expense: a line on one account, and perhaps the opposite one on the accrual account.
struct TKumule {
    TMuhKayit line;
    std::string expenseAccount;
    std::string accrualAccount;

    // Amounts and descriptions are not compared, so a merged line keeps the description of its
    // first expense. FXType has to match because the currency amounts are added up as well.
    bool postsLike(const TKumule& other) const {
        return sameText(line.Code, other.line.Code) && sameText(expenseAccount, other.expenseAccount) &&
               sameText(accrualAccount, other.accrualAccount) &&
               sameText(line.AccountReferenceCode, other.line.AccountReferenceCode) &&
               sameText(line.ProjectCode, other.line.ProjectCode) && line.FXType == other.line.FXType &&
               line.DueDays == other.line.DueDays;
    }
};

// Keeps a reference to the invoice, which must outlive the builder. finish() moves the lines out,
// so it is the last call.
class LedgerListBuilder {
public:
    explicit LedgerListBuilder(const CollectedInvoice& invoice) : invoice_{invoice} {}

    void addCash(const TTahsilatRec& collection, const TKKKasaRec& record) {
        lines_.push_back(MuhKayitOlustur(collection, invoice_.cashBox.ledgerAccount, collection.TUTAR));
        setCurrency(lines_.back(), invoice_.cashBox.currency, record.DovizTut);
    }

    // The amount is negated to balance the cash or bank side: a collection of 100 becomes -100, a
    // credit. The currency amount is passed as it is, since setCurrency() drops the currency of a
    // negative one.
    void addCustomer(const TTahsilatRec& collection, const TKKCariRec& record, bool throughAccount) {
        lines_.push_back(MuhKayitOlustur(collection, customerAccount(throughAccount), -record.amount));
        setCurrency(lines_.back(), record.currency, record.currencyAmount);
    }

    // Instalments become lines at once. Other records are deductions, and they are left out of the
    // ledger unless the bank's settings post expenses or deductions reduce the instalments.
    void addBank(const TBnkHesTraRec& record) {
        if (record.HARTURU == TBnkHesTraRec::instalment)
            lines_.push_back(bankLine(record, record.bankLedgerAccount, {}));
        else if (invoice_.bank.postsExpenses || reducedInstalments_)
            addExpense(record);
    }

    /// With the expenses last.
    std::vector<TMuhKayit> finish() {
        for (auto& expense : expenses_) {
            auto& line = expense.line;
            // An expense of 5 normally leaves as 5 on the expense account and -5 on the accrual
            // account. In transit it leaves as -5 on the bank's ledger account and 5 on the
            // accrual account. With reduced instalments it stays a single line of 5 on the bank's
            // ledger account.
            if (inTransit_ && !reducedInstalments_) line.Amount = -line.Amount;
            lines_.push_back(line);
            if (reducedInstalments_) continue;
            // The first line was copied into the list, so the same object can be turned into the
            // opposite one. Its amount is negated after any flip above, so the pair sums to zero.
            line.Code = expense.accrualAccount;
            line.Amount = -line.Amount;
            line.DueDays = 0;
            lines_.push_back(line);
        }
        return std::move(lines_);
    }

private:
    // An amount of zero or less sets the currency to 0, whatever the caller passed, while the
    // amount itself is stored as given.
    static void setCurrency(TMuhKayit& line, int currency, double amount) {
        line.FXType = narrow<std::uint8_t>(amount > 0 ? currency : 0);
        line.FXAmount = amount;
    }

    TMuhKayit MuhKayitOlustur(const TTahsilatRec& collection, const std::string& account, double amount,
                              std::string_view deduction = {}) const {
        TMuhKayit line;
        MuhKayitHazirla(line);
        line.OperationCode = operation::customerDebit;
        line.IntegrationReferenceKey = invoice_.ENTEGREFKEY;
        line.Date = invoice_.TARIH;
        line.ReferenceCode = ModulIslemTipi();
        line.CashCode = invoice_.KS_KODU;
        line.Code = account;
        line.Description = invoice_.ledgerDescription(collection, deduction);
        line.Amount = amount;
        line.AccountReferenceCode = collection.REFERANS_KODU;
        line.ProjectCode = collection.PROJE_KODU;
        // An invoice whose approval type is 0 gives its lines approvedType.
        line.ApprovalType = invoice_.OnayTipi ? invoice_.OnayTipi : approvedType;
        line.ApprovalNumber = invoice_.OnayNum;
        MuhKayitModulSec(line);
        return line;
    }

    // The bank record names its collection by index, and at() throws if the invoice has no such
    // collection.
    TMuhKayit bankLine(const TBnkHesTraRec& record, const std::string& account, std::string_view deduction) const {
        auto line = MuhKayitOlustur(invoice_.collections.at(record.collection), account, record.TUTAR, deduction);
        setCurrency(line, record.DOVIZTIPI, record.DOVIZTUTAR);
        return line;
    }

    void addExpense(const TBnkHesTraRec& record) {
        const bool inBulk = invoice_.bank.postsExpensesInBulk;
        const auto& account = reducedInstalments_ || inTransit_ ? record.bankLedgerAccount : record.expenseAccount;
        // A bulk line may stand for several deductions, so its description names none. With
        // reduced instalments the code is kept even in bulk.
        TKumule expense{bankLine(record, account, inBulk && !reducedInstalments_ ? "" : record.deductionCode),
                        record.expenseAccount, record.accrualAccount};
        // Whole days from the movement to its due date, so 1 March to 10 April gives 40. It must
        // be set before the search below, because postsLike() compares it.
        expense.line.DueDays = narrow<std::int16_t>(truncated(record.VADETARIH.dateOnly() - record.TARIH.dateOnly()));

        // Without bulk posting the test fails for each entry, so every expense gets its own.
        const auto same =
            std::ranges::find_if(expenses_, [&](auto& each) { return inBulk && each.postsLike(expense); });
        if (same == expenses_.end()) return expenses_.push_back(std::move(expense));
        // Rounding after each addition keeps small binary errors from building up over many
        // instalments.
        same->line.Amount = invoice_.roundedAmount(same->line.Amount + record.TUTAR);
        same->line.FXAmount = invoice_.roundedCurrencyAmount(same->line.FXAmount + record.DOVIZTUTAR);
    }

    std::string customerAccount(bool throughAccount) const {
        constexpr int noLedgerAccountMessage = -4253;
        const auto& parameters = company().CariEntegrasyon;
        // The invoice then has no line of the customer's, and the provider debits the customers' common account.
        if (!throughAccount && !parameters.MustHesKod.empty()) return parameters.MustHesKod;

        const auto& customer = invoice_.customer;
        const bool supplier = customer.kind == 'M' || customer.kind == 'S';
        const auto& common = supplier ? parameters.SatHesKod : parameters.MustHesKod;
        // A customer of kind 'A' posts to its own account when MuhMustd is on, and to MustHesKod
        // when it is off. An empty own account is not replaced by the common one but refused
        // below.
        const auto& account = (supplier ? parameters.MuhSatd : parameters.MuhMustd) ? customer.ledgerAccount : common;
        if (account.empty()) RaiseWarning(replaceAll(MessageText(noLedgerAccountMessage), "%s", invoice_.CARI_KODU));
        return account;
    }

    const CollectedInvoice& invoice_;
    // Both switches are read once per builder, because addExpense() picks the account by them and
    // finish() the signs, and the two must agree.
    const bool reducedInstalments_ = deductsFromInstalments();
    const bool inTransit_ = IsSwitchOn("KREDIKART", "YOLDAKIHESAP");
    std::vector<TMuhKayit> lines_;
    std::vector<TKumule> expenses_;
};

} // namespace

std::vector<TMuhKayit> MuhasebeListesiHazirla(const CollectedInvoice& invoice, const CollectionLists& lists,
                                              bool throughAccount) {
    if (!company().MuhHesEnt) return {};
    const auto& collections = invoice.collections;
    LedgerListBuilder builder{invoice};
    // The cash and account lists are read by the collection's index, so both must hold one record
    // per collection, in the same order.
    for (std::size_t index = 0; index < collections.size(); ++index)
        if (NakitMi(collections[index])) builder.addCash(collections[index], lists.cash[index]);
    for (std::size_t index = 0; index < collections.size(); ++index)
        builder.addCustomer(collections[index], lists.account[index], throughAccount);
    for (const auto& record : lists.bank) builder.addBank(record);
    return builder.finish();
}

void writeLedgerList(const std::vector<TMuhKayit>& lines, TBaseARProvider& provider, RecordKind kind) {
    TXQuery chart;
    // Works on a copy of each line, so the caller's list keeps its signs.
    for (auto line : lines) {
        // Skipped before the account check, so a line without an amount cannot stop the posting
        // over its account.
        if (line.Amount == 0) continue;
        if (!chart.OpenSQL(sql("SELECT HESAP_KODU FROM MUPLAN WHERE HESAP_KODU = {} AND AGM = 'M'", line.Code)))
            RaiseWarning(collectionMessage(CollectionMessage::notAPostingAccount, line.Code));
        // In a run that debits the customer, a positive amount is a credit.
        line.Amount = -line.Amount;
        line.RecordType = kind;
        provider.AddRecord(line);
    }
    // Tests the list rather than what was added, so a list of zero amounts alone still sets the
    // flag. A first posting leaves it untouched.
    if (!lines.empty() && session().MuhEnteg && kind != RecordKind::added) provider.MatchDescription = true;
}

} // namespace talvoren
