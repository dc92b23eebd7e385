#pragma once

#include "costing/run/cost_run.hpp"
#include "costing/run/entry_saving.hpp"

#include <map>

namespace talvoren {

/// The sequence number of the year-end difference entries.
inline constexpr int yearEndSequence = 999;

/// The cost-group order row that the passes are posting: the main group's reference code and where its lines go.
struct PostingRow {
    std::string reference;
    bool headOffice = true; ///< The session's branch takes the lines.
    std::int16_t branch = 0;
};

/// A line as a pass sees it; the writer adds what is the same for every cost entry.
struct EntryLine {
    std::string code;
    std::string description;
    double amount = 0; ///< Positive is a debit.
    double fxAmount = 0;
    double quantity = 0;
    std::string failureText; ///< What the provider reports when it cannot write the line.
};

/// An account's sum over a yearly run, which the year-end step turns into the difference against the ledger.
struct CollectedEntry {
    std::string branch;
    TMuhKayit record; ///< Its amount and currency amount are signed sums.
};

/// Completes the passes' lines into ledger entries and hands them to the account lists, or in a yearly run in
/// difference mode to the yearly tree. It numbers the entries under the run's key head.
class CostEntryWriter {
public:
    CostEntryWriter(CostRun& run, TAccountListManager& lists, EntegRefKey head, bool earlierPostings);

    CostRun& run() { return run_; }
    /// What the keys of the run's entries begin with.
    const EntegRefKey& head() const { return head_; }
    /// Posts the differences against the ledger into a target month.
    bool FarkModu() const { return run_.parameters.FarkMahsupOlusturulacak; }

    /// Writes the record as it stands: callers set Code, Description, Quantity, Amount, FXAmount and ErrorText.
    /// Afterwards Quantity is 0 and Date, Amount and FXAmount are as the caller left them; a zero amount writes
    /// nothing.
    void MuhKaydiYaz(int sequence, bool keepReference = false);
    void write(const EntryLine& line, int sequence);

    /// From now on entries are summed by branch, account and reference instead of listed. While the sums are kept,
    /// no entry is reduced by what the ledger holds under its key: the year-end step compares the sums instead.
    void startCollecting() { collecting_ = keepingSums_ = true; }
    void stopCollecting() { collecting_ = false; }
    void dropSums() {
        stopCollecting();
        keepingSums_ = false;
        tree_.clear();
    }
    const std::map<std::string, CollectedEntry>& collected() const { return tree_; }

    TMuhKayit record;
    PostingRow row;

private:
    void completeRecord(int sequence, bool keepReference);
    void setAccountReference();
    /// False when nothing is left to post.
    bool subtractLedger();
    void handOver();
    void AgacaEkle(const std::string& branch);

    CostRun& run_;
    TAccountListManager& lists_;
    EntegRefKey head_;
    bool earlierPostings_;
    int decimals_;
    int counter_ = 0;
    bool collecting_ = false;
    bool keepingSums_ = false;
    std::map<std::string, CollectedEntry> tree_;
};

/// The cost period's key day of a month of the run's year, as the entries are dated.
DateTime EntryDate(const CostRun& run, int month);
/// The session keeps the ledger in a currency of its own too.
bool currencyAccounting();
/// Accounts 151 and 152, whose debits and credits are compared with the ledger apart.
bool keptBySide(std::string_view account);

} // namespace talvoren
