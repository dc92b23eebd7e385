#pragma once

#include "costing/run/cost_run.hpp"
#include "integration/providers/provider.hpp"
#include "integration/records/staging_record.hpp"
#include "platform/base/errors.hpp"

#include <set>
#include <vector>

namespace talvoren {

/// Saving the entries failed; the text is the provider's.
class ExMuhEntegKaydet : public Exception {
public:
    using Exception::Exception;
};

/// The staging records of a run, by branch, in the order the branches first came and the records were added.
class TAccountListManager {
public:
    struct Group {
        std::string branch; ///< Upper-cased.
        std::vector<TMuhKayit> records;
    };

    void KayitEkle(const TMuhKayit& record);
    void Temizle() { groups_.clear(); }
    std::vector<Group>& groups() { return groups_; }

private:
    std::vector<Group> groups_;
};

/// The head of the keys of a run's entries: the module, the year, the month in two digits (so that month 1 of branch
/// 12 is not month 11 of branch 2), the branch where costs are kept for each branch, and "$".
EntegRefKey AnahtarBasi(const CostRun& run, std::string_view branchKey);
/// Puts the head in place of each key's own: what follows the first "$" and the one character after it stays.
void AnahtarlariYenile(std::vector<TMuhKayit>& records, const EntegRefKey& head);

/// A monthly run in difference mode adds the differences to what was posted before, so it retires nothing.
bool keepsEarlierPostings(const CostRun& run);

/// Hands the groups to the provider, each under its head, in the caller's transaction. A head's earlier postings are
/// retired once in a run: `retired` holds the heads already done, so that a later group never retires what an earlier
/// one has just saved under the same head.
class EntrySaving {
public:
    EntrySaving(const CostRun& run, TBaseARProvider& provider) : run_{run}, provider_{provider} {}

    /// Retires the postings of the head, unless this run already has or keeps them.
    void retire(const EntegRefKey& head);
    /// The first group keeps the keys that the entry writer made.
    void KayitlariKaydet(TAccountListManager& lists);

private:
    const CostRun& run_;
    TBaseARProvider& provider_;
    std::set<std::string, std::less<>> retired_;
};

} // namespace talvoren
