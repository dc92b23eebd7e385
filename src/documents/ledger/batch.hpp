#pragma once

#include "documents/ledger/accounts.hpp"
#include "documents/ledger/descriptions.hpp"
#include "documents/ledger/messages.hpp"
#include "integration/records/staging_record.hpp"

namespace talvoren {

/// The records of one transfer.
///
/// Goods, costs and taxes are positive, discounts and the current account negative; the operation code says which of
/// the two is the debit. A section sets what it knows in `record`, and every other field stays as the section before
/// left it, so their order matters.
class LedgerBatch {
public:
    LedgerBatch(const TransferSubject& subject, LedgerAccounts& accounts) : subject_{subject}, accounts_{accounts} {}

    TMuhKayit record;
    /// Turns amounts into the currency of the lines; 0 for a document without one.
    double exchangeRate = 0;

    /// Starts a section, whose records take its standard description or the given one.
    void begin(LineKind kind) { begin(kind, MuhasebeAciklamasi(subject_, kind)); }
    void begin(LineKind kind, const LedgerDescription& description);

    /// Writes the amount to the account and reports the step. A failure stops the transfer.
    void post(const std::string& account, double amount, LedgerStep step);
    /// The same with the reference code, by default the first line's, if the account takes one; else with none.
    void postWithReference(const std::string& account, double amount, LedgerStep step,
                           const std::optional<std::string>& reference = {});
    /// Completes `record` and appends a copy, unless its amount is 0. False when its account takes no postings.
    bool MuhasebeSatiriYaz();

    /// Where the company's ledger keeps quantities.
    void setQuantity(double quantity);
    void setDueDays();
    void setProjectOfHeader() { record.ProjectCode = subject_.header.Proje_Kodu; }

    /// Makes the amounts add up to 0, through a rounding record or the first record.
    void balance();
    /// Has the provider write the records. False when it leaves an error.
    bool KayitlariGonder(TBaseARProvider& provider);

private:
    void complete();
    RecordKind recordType() const;
    void fillCurrency();
    void KayitListeyeEkle();
    void addRoundingRecord(double amount, double currencyAmount);
    void report(bool succeeded, LedgerStep step) const;

    const TransferSubject& subject_;
    LedgerAccounts& accounts_;
    DescriptionService descriptions_{subject_.document};
    LineKind kind_ = LineKind::goods;
    std::optional<int> dueDays_;
    std::vector<TMuhKayit> records_;
};

} // namespace talvoren
