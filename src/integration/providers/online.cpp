/*
 * Replaces lines in the ledger itself. The calls for old keys only fill oldKeys_, and WriteRecords
 * does the work in a fixed order inside runWhole: prepare the records, lock the ledger, undo the
 * old keys, post, finish. One LedgerRun serves both the undoing and the posting.
 */
#include "integration/providers/online.hpp"

#include "core/session/environment.hpp"
#include "integration/ledger/run.hpp"
#include "integration/providers/preparation.hpp"

#include <algorithm>

namespace talvoren {

TOnlineARProvider::TOnlineARProvider(TARProviderBasligi header, ProviderSwitches switches,
                                     std::optional<TMuhBaglanti> connection)
    : TVelnokeARProvider{std::move(header), switches, std::move(connection)} {}

void TOnlineARProvider::noteOldKey(const EntegRefKey& key, bool reversing) {
    oldRecordFound_ = true;
    if (isBlank(key) || KeepOldStagingRows) return;
    // The description is taken now, from the first record listed at this moment, and not when the
    // run is written.
    const OldKey old{key, descriptionToMatch(), reversing};
    // The mode is not compared. A key named first for deletion and then for reversal is undone
    // once, by deletion.
    const auto same = [&](const OldKey& noted) { return noted.key == key && noted.description == old.description; };
    if (std::ranges::none_of(oldKeys_, same)) oldKeys_.push_back(old);
}

void TOnlineARProvider::WriteRecords(std::string_view branch) {
    const auto oldKeys = std::exchange(oldKeys_, {});
    runWhole([&] {
        // Prepared before the lock is taken, so a record that is refused ends the run without
        // having locked the ledger.
        const auto records = preparedRecords();
        if (oldKeys.empty() && records.empty()) return;

        auto parameters = lockLedger(query_);
        parameters.voucherForEachDay |= DailyTransfer;
        const Ledger ledger{query_, call_, header_, parameters, branchNumber(branch)};

        LedgerRun run{ledger, LeavesVoucherOpen ? Closing::leftToLaterPostings : Closing::proved};
        // Undoing comes before posting, because the new lines can have the same key and would
        // otherwise be caught by the conditions.
        for (const auto& old : oldKeys) undo(old, run, ledger.branch);
        if (auto number = run.post(records)) lastVoucherNumber_ = std::move(*number);
        run.finish();
    });
}

/// A transfer is undone whole, with the lines that balance it. Only lines without a GUID, and those of a caller that
/// asks for daily vouchers, go by their key alone.
void TOnlineARProvider::undo(const OldKey& old, LedgerRun& run, int branch) {
    const auto take = [&](const SqlText& lines) { old.reversing ? run.reverse(lines) : run.remove(lines); };

    const auto guids = FindTransferGuids(old.key, "MUHFIS", old.description);
    // The first transfer found is continued even with DailyTransfer, although its lines are then
    // undone by key and not by GUID.
    if (!guids.empty()) run.continueTransfer(guids.front());
    if (!guids.empty() && !DailyTransfer) {
        for (const auto& guid : guids) take(sql("GUID={}", guid));
    } else if (!old.reversing && header_.vouchersByBranch && session().GetModulNo() == costingModule) {
        // Costing posts one branch after another under vouchersByBranch. Limiting the removal to
        // the run's branch keeps the run for branch 2 from deleting what the run for branch 1 has
        // just posted under the same key.
        take(sql("{} And Sube_kodu = {}", keyCondition(old.key, switches_.keyMatch()), branch));
    } else {
        take(ownKeyCondition(old.key, switches_.keyMatch()));
    }
}

std::vector<TMuhKayit> TOnlineARProvider::preparedRecords() {
    // These are copies, so preparation does not show in the records that LastRecord hands out.
    auto records = listedRecords();
    if (records.empty()) return records;
    const RecordPreparation preparation{query_, RecordPreparation::Stamping::allButTypedJournalLines};
    for (auto& record : records) {
        if (record.ApprovalNumber > 0 && record.ApprovalType != approvedType)
            RaiseWarning("İş Akış Takibi ve Doğrudan Muhasebe Aynı Anda Kullanılamaz!..");
        if (!record.saysNothing()) preparation.apply(record);
        Normalize(record);
    }
    return records;
}

} // namespace talvoren
