/*
 * Turns the card collections of an invoice into bank movement records, and separately inserts such
 * records into BNKHESTRA. BankaListesiHazirla makes one CardPayments for each collection that is
 * not cash. Its constructor reads the bank account, the contract line and the deductions, and
 * addTo then works out each instalment's due date and share and appends it with the deductions
 * that fall on it. Instalments have to be taken in rising order, because each due date starts from
 * the one kept in due_. A missing contract or account raises a warning while the list is still
 * being built, before writeBankList has anything to insert.
 */
#include "finance/collections/bank_list.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/services/due_dates.hpp"
#include "integration/records/staging_record.hpp"

namespace talvoren {
namespace {

/// A day of a contract: of the month, or a number of days to wait.
struct DayRule {
    enum Mode { dayOfMonth, daysToAdd };

    // With 0 the rule leaves a date as it is, in either mode.
    int day = 0;
    // An int because it is loaded straight from a column. A stored value outside Mode makes
    // VadeGunuAyarla return the date unchanged.
    int mode = dayOfMonth;

    // Moves a date to the rule's day, forward only. With day 15 in dayOfMonth mode, 10 March gives
    // 15 March, while 20 March is past it and goes through 20 April to 15 April. With day 15 in
    // daysToAdd mode, 10 March gives 25 March.
    DateTime VadeGunuAyarla(DateTime date) const {
        if (day == 0) return date;
        if (mode == daysToAdd) return date + day;
        if (mode != dayOfMonth) return date;
        return (date.day() <= day ? date : date.plusMonths(1)) + (day - date.day());
    }
};

/// The terms of a contract line, in KRTSOZTRA.
struct ContractTerms {
    int collectionForm = 0; ///< 0 in instalments, any other at once.
    int monthsToSkip = 0;
    DayRule blocking;
    DayRule payment;
};

const RecordTable<ContractTerms>& termColumns() {
    using R = ContractTerms;
    // Built once, on the first call. The day rules need lambdas because a pointer to member cannot
    // reach a member of a nested struct.
    static const RecordTable<R> table{
        {"TAHSILATSEKLI", &R::collectionForm},
        {"VADEATLAMA", &R::monthsToSkip},
        {"BLOKAJGUN", [](auto& terms) -> auto& { return terms.blocking.day; }},
        {"BLOKAJGUNILAVEGUN", [](auto& terms) -> auto& { return terms.blocking.mode; }},
        {"VADEGUN", [](auto& terms) -> auto& { return terms.payment.day; }},
        {"VADEGUNILAVEGUN", [](auto& terms) -> auto& { return terms.payment.mode; }},
    };
    return table;
}

struct Deduction {
    // A deduction taken once falls on the first instalment but is reckoned on the whole
    // collection; the other kind is reckoned on each instalment's own share.
    enum Time { once, withEachInstalment };

    std::int32_t number = 0;
    int time = once;
    double rate = 0;
    char base = '\0'; ///< KRTSOZKST.C_YEDEK1: '1' takes what remains after the deductions before it.
    std::string code;
    std::string expenseAccount;
    std::string accrualAccount;

    bool ofWhatRemains() const { return base == '1'; }
};

/// The deduction kinds of BNKKSTMAS, with the contract line's columns of KRTSOZKST under their aliases.
const RecordTable<Deduction>& deductionColumns() {
    using R = Deduction;
    static const RecordTable<R> table{
        {"INCKEYNO", &R::number},
        {"KSTZAMANI", &R::time},
        {"KSTORANI", &R::rate},
        {"KSTC_YEDEK1", &R::base},
        {"KSTKODU", &R::code},
        {"MASRAFMUHKODU", &R::expenseAccount},
        {"TAHAKKUKMUHKODU", &R::accrualAccount},
    };
    return table;
}

// The same sum in local money and in the account's currency. Both halves go through every
// calculation together but are rounded by their own rules.
struct Money {
    double local = 0;
    double currency = 0;
};

/// Builds the bank's records of one card collection.
class CardPayments {
public:
    // Keeps references to the invoice and its collection, so the invoice must outlive this object
    // and its collections must not be resized meanwhile.
    CardPayments(const CollectedInvoice& invoice, std::size_t index)
        : invoice_{invoice}, index_{index}, collection_{invoice.collections.at(index)} {
        // The three readers share one query, and each copies out what it needs before the next
        // statement replaces the result.
        TXQuery query;
        readBankAccount(query);
        readContractLine(query);
        failingAs("Kesinti kayıtları oluşturulamadı!...", [&] { readDeductions(query); });
    }

    // One record serves as the template for all instalments: the loop overwrites its due date and
    // amounts and leaves the rest as firstInstalment set it.
    void addTo(std::vector<TBnkHesTraRec>& records) {
        auto record = firstInstalment();
        for (int number = 1; number <= count_; ++number) {
            record.VADETARIH = failingAs("Vade tarihleri oluşturulamadı!...", [&] { return TaksitVadesi(number); });
            const auto share = shareOf(number);
            record.TUTAR = share.local;
            record.DOVIZTUTAR = share.currency;
            KesintiKayitlariEkle(records, record, number);
        }
    }

private:
    void readBankAccount(TXQuery& query) {
        if (!query.OpenSQL(sql("SELECT * FROM KRTSOZMAS WHERE INCKEYNO = {}", collection_.KRTSOZMASINCKEYNO)))
            RaiseWarning("Tahsilat tipi geçersiz!...");
        bankAccount_ = query["BANKAKAVHESKODU"].AsString();
        if (!query.OpenSQL(sql("SELECT * FROM BNKHESSABIT WHERE KAVHESKODU = {}", bankAccount_)))
            RaiseWarning(bankAccount_ + " kodlu banka hesap kodu tanımsız!...");
        ledgerAccount_ = query["KAVMUHKODU"].AsString();

        const auto currency = query["DOVIZTIPI"].AsInteger();
        // Currency amounts are kept only when the account is held in the very currency of the
        // collection and a currency amount was given. Otherwise the currency half stays 0 and the
        // records carry currency type 0.
        inCurrency_ = currency > 0 && currency == collection_.DOVTIP && collection_.DOVTUTAR > 0;
        whole_ = {collection_.TUTAR, inCurrency_ ? collection_.DOVTUTAR : 0};
    }

    void readContractLine(TXQuery& line) {
        if (!line.OpenSQL(sql("SELECT * FROM KRTSOZTRA WHERE INCKEYNO = {}", collection_.KRTSOZTRAINCKEYNO)))
            RaiseWarning("Sözleşme detay bilgileri tanımsız!...");
        termColumns().load(line, terms_);
        const bool paidAtOnce = terms_.collectionForm != 0;
        // The count is at least 1, since shareOf divides by it. A collection stored with 0
        // instalments is paid in one, as is one whose contract pays at once, whatever its own
        // count says.
        count_ = paidAtOnce ? 1 : std::max(collection_.TAKSITSAY, 1);
    }

    void readDeductions(TXQuery& query) {
        // The order matters: a deduction on what remains depends on those loaded before it.
        for (const auto& row : query.rows(
                 sql("SELECT BNKKSTMAS.*,KRTSOZKST.C_YEDEK1 KSTC_YEDEK1,KRTSOZKST.I_YEDEK1 KSTI_YEDEK1 "
                     "FROM BNKKSTMAS, KRTSOZKST WHERE BNKKSTINCKEYNO = BNKKSTMAS.INCKEYNO AND KRTSOZTRAINCKEYNO = {} "
                     "ORDER BY KRTSOZKST.I_YEDEK1",
                     collection_.KRTSOZTRAINCKEYNO)))
            deductionColumns().load(row, deductions_.emplace_back());
    }

    // Fills what all instalments of the collection have in common; due date and amounts are left
    // to addTo. An invoice without an approval type gives records of approvedType.
    TBnkHesTraRec firstInstalment() const {
        TBnkHesTraRec record{{.KAVHESKODU = bankAccount_,
                              .TARIH = invoice_.TARIH,
                              .HARTURU = TBnkHesTraRec::instalment,
                              .EFFEKTIFTARIH = invoice_.TARIH,
                              .BA = "B",
                              .PLASIYERKODU = collection_.PLASIYER_KODU,
                              .PROJEKODU = collection_.PROJE_KODU,
                              .ENTEGREFKEY = invoice_.ENTEGREFKEY,
                              .DOVIZTIPI = narrow<std::int16_t>(inCurrency_ ? collection_.DOVTIP : 0),
                              .ACIKLAMA = invoice_.bankDescription(collection_),
                              .BELGENO = invoice_.FATIRS_NO,
                              .collectionKey = collection_.INCKEYNO,
                              .ONAYTIPI = invoice_.OnayTipi ? invoice_.OnayTipi : approvedType,
                              .ONAYNUM = invoice_.OnayNum}};
        record.collection = index_;
        record.bankLedgerAccount = ledgerAccount_;
        return record;
    }

    Money rounded(double local, double currency) const {
        return {invoice_.roundedAmount(local), invoice_.roundedCurrencyAmount(currency)};
    }

    // Rounds again after subtracting, so that floating-point residue does not build up from one
    // step to the next.
    Money less(Money from, Money taken) const {
        return rounded(from.local - taken.local, from.currency - taken.currency);
    }

    /// The last instalment takes what the rounding left over.
    Money shareOf(int number) const {
        // With two decimals, 100 in 3 instalments gives 33.33, 33.33 and then 100 - 66.66 = 33.34,
        // so the shares add up to the whole.
        const auto share = rounded(whole_.local / count_, whole_.currency / count_);
        return number < count_ ? share : less(whole_, {share.local * (count_ - 1), share.currency * (count_ - 1)});
    }

    /// Each follows from the one before it, as that was before the bank's calendar moved it.
    DateTime TaksitVadesi(int number) {
        // Only number 1 starts afresh from the invoice's day, with the skipped months and the
        // blocking rule; a later number needs the due_ left by the call before it.
        due_ = number == 1 ? terms_.blocking.VadeGunuAyarla(invoice_.TARIH.plusMonths(terms_.monthsToSkip))
                           : due_.plusMonths(1);
        // On the first instalment a payment rule that adds days is left out, while one that names
        // a day of the month applies to every instalment.
        if (number > 1 || terms_.payment.mode != DayRule::daysToAdd) due_ = terms_.payment.VadeGunuAyarla(due_);
        // The bank's date is returned but not kept in due_, so a shift for one instalment does not
        // carry over to the next.
        return BankaVadeBul(bankAccount_, 0, 0, due_);
    }

    /// Adds the instalment, and then its deductions.
    void KesintiKayitlariEkle(std::vector<TBnkHesTraRec>& records, const TBnkHesTraRec& instalment, int number) const {
        // An index, not a reference, because the deductions pushed below may reallocate the
        // vector.
        const auto place = records.size();
        records.push_back(instalment);

        const Money part{instalment.TUTAR, instalment.DOVIZTUTAR};
        // Starts at zero for each instalment, so what remains is counted within one instalment
        // only.
        Money taken;
        for (const auto& deduction : deductions_) {
            const bool once = deduction.time == Deduction::once;
            // Passes over a once-only deduction after the first instalment, and any deduction
            // whose time is neither of the two known values.
            if (once ? number > 1 : deduction.time != Deduction::withEachInstalment) continue;
            // On a share of 100, a 2 % deduction takes 2; a following 10 % on what remains takes
            // 10 % of 98, which is 9.80. Without that mark it would take 10.
            const auto base = less(once ? whole_ : part, deduction.ofWhatRemains() ? taken : Money{});
            const auto amount = rounded(base.local * deduction.rate / 100, base.currency * deduction.rate / 100);
            records.push_back(deductionRecord(instalment, deduction, amount));
            taken = {taken.local + amount.local, taken.currency + amount.currency};
        }
        if (!reducesInstalments_) return;
        // Where deductions reduce the instalments, the record pushed first is lowered to its net
        // amount: 100 less 2 and 9.80 leaves 88.20. Otherwise it keeps the full share.
        const auto net = less(part, taken);
        records[place].TUTAR = net.local;
        records[place].DOVIZTUTAR = net.currency;
    }

    // Takes the instalment by value, so the deduction inherits its account, dates and keys. The
    // side in BA goes with the netting above: "B" beside a net instalment, "A" against a full one.
    TBnkHesTraRec deductionRecord(TBnkHesTraRec record, const Deduction& deduction, Money amount) const {
        record.BA = reducesInstalments_ ? "B" : "A";
        record.HARTURU = TBnkHesTraRec::deduction;
        record.TUTAR = amount.local;
        record.DOVIZTUTAR = amount.currency;
        record.BNKKSTINCKEYNO = deduction.number;
        record.ACIKLAMA = invoice_.bankDescription(collection_, deduction.code);
        record.expenseAccount = deduction.expenseAccount;
        record.accrualAccount = deduction.accrualAccount;
        record.deductionCode = deduction.code;
        return record;
    }

    const CollectedInvoice& invoice_;
    const std::size_t index_;
    const TTahsilatRec& collection_;
    const bool reducesInstalments_ = deductsFromInstalments();

    std::string bankAccount_;
    std::string ledgerAccount_;
    bool inCurrency_ = false;
    Money whole_;
    int count_ = 1;
    ContractTerms terms_;
    std::vector<Deduction> deductions_;
    DateTime due_;
};

// The columns that writeBankList stores. The members kept for the ledger, such as
// bankLedgerAccount and deductionCode, are not among them and live only in memory.
const RecordTable<TBnkHesTraRec>& bankColumns() {
    using R = TBnkHesTraRec;
    static const RecordTable<R> table{
        {"KAVHESKODU", &R::KAVHESKODU},
        {"HARTIPI", &R::HARTIPI},
        {"TARIH", &R::TARIH},
        {"HARTURU", &R::HARTURU},
        {"VADETARIH", &R::VADETARIH},
        {"EFFEKTIFTARIH", &R::EFFEKTIFTARIH},
        {"FAIZORAN", &R::FAIZORAN},
        {"BA", &R::BA},
        {"PLASIYERKODU", &R::PLASIYERKODU},
        {"PROJEKODU", &R::PROJEKODU},
        {"ENTEGREFKEY", &R::ENTEGREFKEY},
        {"TUTAR", &R::TUTAR},
        {"DOVIZTIPI", &R::DOVIZTIPI},
        {"DOVIZTUTAR", &R::DOVIZTUTAR},
        {"ACIKLAMA", &R::ACIKLAMA},
        {"BELGENO", &R::BELGENO},
        {"OTOINCKEYNO", &R::OTOINCKEYNO},
        {"ONAYTIPI", &R::ONAYTIPI},
        {"ONAYNUM", &R::ONAYNUM},
        {"BNKKSTINCKEYNO", &R::BNKKSTINCKEYNO},
        {"YEDEK6", &R::collectionKey},
    };
    return table;
}

} // namespace

std::vector<TBnkHesTraRec> BankaListesiHazirla(const CollectedInvoice& invoice) {
    std::vector<TBnkHesTraRec> records;
    // Cash is passed over without renumbering, so a record's collection still points into the
    // invoice's full list: with cash at 0 and a card at 1, the card's records carry 1.
    for (std::size_t index = 0; index < invoice.collections.size(); ++index)
        if (!NakitMi(invoice.collections[index])) CardPayments{invoice, index}.addTo(records);
    return records;
}

void writeBankList(const std::vector<TBnkHesTraRec>& records) {
    TXQuery row;
    row.RightChecking = false;
    row.TableName = "BNKHESTRA";
    row.MasterFields = {"INCKEYNO"};
    row.AfterInsertOpr = aiNone;
    for (const auto& record : records) {
        // The condition matches no row; it opens an empty result with the table's columns, into
        // which the new record is inserted.
        row.OpenSQL("SELECT * FROM BNKHESTRA WHERE 1 = 2");
        row.InsertRecord();
        bankColumns().store(record, row);
        row.Post();
    }
}

} // namespace talvoren
