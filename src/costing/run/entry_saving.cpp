/*
 * Groups a run's staging records by branch and passes the groups to the provider one after
 * another. From the second group on, the head is built, earlier postings under it are retired and
 * the keys are rewritten, all before the records are added. The provider is cleared ahead of each
 * group, so that a batch holds one branch's records.
 */
#include "costing/run/entry_saving.hpp"

#include "integration/records/reference_key.hpp"
#include "platform/base/letter_case.hpp"
#include "stock/costs/cost_source.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace talvoren {

void TAccountListManager::KayitEkle(const TMuhKayit& record) {
    const auto branch = upperTurkish(record.BranchCode.str());
    auto group = std::ranges::find(groups_, branch, &Group::branch);
    // The insertion may move the vector's storage, so the iterator it returns replaces the old
    // one.
    if (group == groups_.end()) group = groups_.insert(group, Group{branch, {}});
    group->records.push_back(record);
}

EntegRefKey AnahtarBasi(const CostRun& run, std::string_view branchKey) {
    const auto branch = SubeBazindaMaliyetMi() ? branchKey : std::string_view{};
    return fmt::format("{}{}{:02}{}$", ModulNoMetni(), run.parameters.YilKodu, run.parameters.AyKodu, branch);
}

void AnahtarlariYenile(std::vector<TMuhKayit>& records, const EntegRefKey& head) {
    for (auto& record : records) {
        const std::string key = record.IntegrationReferenceKey.str();
        const auto mark = key.find('$');
        // The key "A$B042" leaves "042", and the head brings its own "$". The min gives an empty
        // rest for a key that ends at "$", where substr would throw.
        const auto rest = mark == std::string::npos ? key : key.substr(std::min(key.size(), mark + 2));
        record.IntegrationReferenceKey = head.str() + rest;
    }
}

bool keepsEarlierPostings(const CostRun& run) {
    return run.parameters.FarkMahsupOlusturulacak && !run.parameters.YillikIslemYapilacak;
}

void EntrySaving::retire(const EntegRefKey& head) {
    // Where costs are not kept by branch, the second and third groups share a head: the insert
    // succeeds for the second, and the third returns here.
    if (keepsEarlierPostings(run_) || !retired_.insert(head.str()).second) return;
    provider_.ProcessOldRecord(head);
}

void EntrySaving::KayitlariKaydet(TAccountListManager& lists) {
    bool first = true;
    for (auto& group : lists.groups()) {
        provider_.ClearRecords();
        if (!std::exchange(first, false)) {
            const auto head = AnahtarBasi(run_, group.branch);
            retire(head);
            AnahtarlariYenile(group.records, head);
        }
        for (const auto& record : group.records) provider_.AddRecord(record);
        if (!group.records.empty()) provider_.ProcessNewRecord(group.branch);
    }
}

} // namespace talvoren
