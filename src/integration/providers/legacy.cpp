/*
 * Posts to a staging table, TBLMUHAGEC or MUHAGEC as the switches say. Old rows are locked first
 * and retired only if some were found; new records are prepared and written one by one inside
 * runWhole. MuhagecEskiKayitIptal retires old rows without a provider.
 */
#include "integration/providers/legacy.hpp"

#include "core/data/transaction.hpp"
#include "integration/providers/preparation.hpp"
#include "integration/records/staging_table.hpp"
#include "platform/base/clock.hpp"

namespace talvoren {
namespace {

SqlText stagingTable(ProviderSwitches switches) {
    return switches.FromTable ? SqlText{"TBLMUHAGEC"} : SqlText{"MUHAGEC"};
}

} // namespace

TLegacyProvider::TLegacyProvider(TARProviderBasligi header, ProviderSwitches switches,
                                 std::optional<TMuhBaglanti> connection)
    : TBaseARProvider{std::move(header), switches, std::move(connection)} {
    query_.SetWorkplaceSystem(true);
}

void TLegacyProvider::DoProcessOldRecord(const EntegRefKey& key) {
    const auto table = stagingTable(switches_);
    const auto condition = ownKeyCondition(key, switches_.keyMatch());
    // Reset first, so a failed lock does not leave the answer of an earlier key.
    oldRecordFound_ = false;
    try {
        oldRecordFound_ = lockLiveRows(query_, table, condition);
        // With KeepOldStagingRows set, found rows stay live unless the key is for any branch;
        // oldRecordFound_ is true either way.
        if (oldRecordFound_ && (!KeepOldStagingRows || isAnyBranchKey(key))) retireLiveRows(query_, table, condition);
    } catch (const Exception& failure) {
        ClearRecords();
        fail(failure.what());
    }
}

void TLegacyProvider::DoProcessNewRecord(std::string_view branch) {
    runWhole([&] {
        const RecordPreparation preparation{query_, RecordPreparation::Stamping::allButTypedJournalLines};
        for (auto& record : listedRecords()) {
            if (record.saysNothing()) continue;
            preparation.apply(record);
            // Tested again because the preparation may change the record.
            if (!record.saysNothing()) write(record, branch, now());
        }
    });
}

void TLegacyProvider::DoProcessNoticeRecord(std::string_view branch, std::string_view text) {
    runWhole([&] {
        for (auto& record : listedRecords()) {
            turnIntoNotice(record, text);
            write(record, branch, today());
        }
    });
}

void TLegacyProvider::write(const TMuhKayit& record, std::string_view branch, DateTime createdAt) {
    try {
        // The record's own branch goes before the one passed in.
        StagingRowWrite(call_, record, branchNumber(record.BranchCode.empty() ? branch : record.BranchCode.str()),
                        createdAt);
    } catch (const Exception&) {
        // A record with an ErrorText turns the failure into that warning; without one the original
        // exception goes on.
        if (record.ErrorText.empty()) throw;
        RaiseWarning(record.ErrorText);
    }
}

bool MuhagecEskiKayitIptal(std::string_view key, char integrated, ProviderSwitches switches) {
    if (integrated == 'H') return false;
    TXQuery query;
    query.SetWorkplaceSystem(true);
    query.SetLog(switches.WithLog);
    const auto condition = keyCondition(key, switches.keyMatch());

    // Has a transaction of its own only when the caller is not already in one. An exception leaves
    // before the commit.
    Transaction transaction{query.attachedConnection(), !switches.InTransaction};
    const bool found = lockLiveRows(query, stagingTable(switches), condition);
    if (found) retireLiveRows(query, stagingTable(switches), condition);
    transaction.commit();
    return found;
}

} // namespace talvoren
