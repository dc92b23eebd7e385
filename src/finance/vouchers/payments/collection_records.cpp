/*
 * Builds the ledger records of one collection and hands them to the ledger provider in a single
 * run. The write method finds the ledger accounts of the two sides, adds the transfer, then the
 * exchange difference, the expense and the parties as the collection calls for them. Records
 * gather in the provider through add, and ProcessNewRecord is called once after the last of them.
 * A blank account code, or a failure of the provider, ends the work with EPostingRefused.
 */
#include "core/parameters/company.hpp"
#include "finance/vouchers/payments/collection.hpp"
#include "integration/postings/bank_account.hpp"
#include "integration/services/posting_rules.hpp"
#include "platform/base/checked.hpp"

namespace talvoren {
namespace {

struct LedgerAccount {
    std::string code;
    // Whether the record carries the voucher's reference code, DEKREFKODU.
    bool takesReference = false;
};

class CollectionRecords {
public:
    explicit CollectionRecords(const Collection& run) : run_{run}, voucher_{run.voucher} {}

    void write() {
        const auto waiting =
            bankSide(voucher_.TAHTEMHES_KOD,
                     company().banksIntegrated ? PostingMessage::noBankLedgerAccount : PostingMessage::noLedgerAccount);
        // Both sides are resolved before the first record is added, so an account without a ledger
        // code is refused while the provider is still empty.
        addTransfer(waiting, bankSide(voucher_.VIRMANHES_KOD, PostingMessage::noLedgerAccount));
        if (run_.postsExchangeDifference() && voucher_.giverCurrency < 1) addExchangeDifference(waiting.code);
        // The expense debit closes the gap that the transfer leaves: with a total of 1000 and a
        // BankaTutari of 990, the records are -1000, 990 and 10, which add up to 0.
        if (run_.MasrafTutari > 0)
            add(plain(voucher_.GIDERHES_KOD), run_.directed(run_.MasrafTutari), run_.expenseCurrency(),
                run_.described(DescriptionKind::expenseRecord), Collection::ofExpense);
        if (run_.postsParties()) {
            addParty(Collection::Party::debtor, DescriptionKind::debtorRecord);
            addParty(Collection::Party::creditor, DescriptionKind::creditorRecord);
        }
        runProvider();
    }

private:
    LedgerAccount plain(const std::string& code) const { return {code, voucher_.RefKoduKullan}; }

    // The owner is the code the user knows, a bank or current account, and it opens the message
    // because the blank ledger code itself would tell nothing.
    static LedgerAccount required(LedgerAccount account, const std::string& owner, PostingMessage refusal) {
        if (isBlank(account.code)) throw EPostingRefused{owner + " : " + postingMessage(refusal)};
        return account;
    }

    // Away from a bank the code is already a ledger code and is used as it stands. At a bank it
    // names a current account or, with the bank module, a bank account, and has to be translated;
    // only the bank module's answer decides by itself whether a reference is needed.
    LedgerAccount bankSide(const std::string& code, PostingMessage refusal) const {
        if (!run_.atBank()) return plain(code);
        if (!company().banksIntegrated) return required(plain(CariMuhasebeKoduBul(code)), code, refusal);
        const auto account = BankaMuhKoduAl(code, voucher_.MuhParamVerisi, voucher_.RefKoduKullan);
        return required({account.code, account.needsReference}, code, refusal);
    }

    void addTransfer(const LedgerAccount& from, const LedgerAccount& to) {
        add(from, run_.directed(-run_.ToplamTutar),
            {voucher_.giverCurrency > 0 ? run_.paper.type : voucher_.DEKDOVTIPI, run_.paper.amount},
            run_.described(run_.note ? DescriptionKind::collectedNote : DescriptionKind::collectedCheque));
        add(to, run_.directed(run_.BankaTutari), run_.transferCurrency(run_.BankaTutari),
            run_.described(DescriptionKind::transferRecord));
    }

    // Posts two halves that cancel out. A difference of 50 debits the paper's account with 50 and
    // credits KfEntAlacakKod; a difference of -50 credits the paper's account and debits
    // KfEntBorcKod. Zero counts as a gain, and directed() swaps the sides in a reversal.
    void addExchangeDifference(const std::string& paperAccount) {
        const auto& result = run_.KurFarkiTutari >= 0 ? company().KfEntAlacakKod : company().KfEntBorcKod;
        if (isBlank(result)) throw EPostingRefused{postingMessage(PostingMessage::noExchangeAccount)};

        const auto addHalf = [&](const std::string& account, double debit, const char* noteText) {
            const auto text =
                BelgeNoDuzenle(voucher_.SC_NO) + (run_.note ? noteText : " NOLU ÇEK TAH. KUR FARKI KAYDI");
            add(plain(account), run_.directed(debit), {voucher_.DEKDOVTIPI},
                run_.described(DescriptionKind::exchangeRecord, text), Collection::ofExchangeDifference);
        };
        addHalf(paperAccount, run_.KurFarkiTutari, " NOLU SEN TAH. KUR FARKI KAYDI");
        addHalf(result, -run_.KurFarkiTutari, " NOLU SEN.TAH. KUR FARKI KAYDI");
    }

    void addParty(Collection::Party party, DescriptionKind kind) {
        const auto& code = run_.account(party);
        add(required(plain(CariMuhasebeKoduBul(code)), code, PostingMessage::noLedgerAccount), run_.amount(party),
            run_.currency(party), run_.described(kind));
    }

    // The debit is stored with its sign and must arrive already directed, since nothing is turned
    // here.
    void add(const LedgerAccount& account, double debit, ForeignAmount currency, const std::string& description,
             std::string_view keySuffix = {}) {
        auto record = newVoucherRecord(ledgerDate(voucher_.CalismaTarihiKullan, voucher_.ISLEM_TARIHI));
        record.Code = account.code;
        record.Amount = debit;
        record.FXType = narrow<std::uint8_t>(currency.type);
        record.FXAmount = currency.amount;
        record.Description = description;
        if (account.takesReference) record.AccountReferenceCode = voucher_.DEKREFKODU;
        record.ModulChoice = voucher_.ModulSecimi;
        record.ProjectCode = run_.project();
        // Series and number are joined without a separator: series A and number 15 give A15.
        record.Reserved1 = voucher_.SERI_NO + std::to_string(voucher_.DEKONT_NO);
        record.IntegrationReferenceKey = run_.key(keySuffix);
        provider_->AddRecord(record);
    }

    void runProvider() {
        try {
            provider_->ProcessNewRecord(session().GetSubeKoduMetni());
        } catch (const Exception& failure) {
            // The provider's own text is kept below the general message, so the reason still
            // reaches HataMesaji.
            throw EPostingRefused{postingMessage(PostingMessage::ledgerFailed) + crlf + failure.what()};
        }
    }

    // Both references point into the caller's collection, which has to outlive this object;
    // writeLedgerRecords uses it as a temporary within one expression.
    const Collection& run_;
    const TDekTahsil& voucher_;
    const std::unique_ptr<TBaseARProvider> provider_ = newVoucherProvider();
};

} // namespace

void writeLedgerRecords(const Collection& collection) {
    CollectionRecords{collection}.write();
}

} // namespace talvoren
