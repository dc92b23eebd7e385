#pragma once

#include "integration/providers/ledger_provider.hpp"

namespace talvoren {

/// For a user who may not post directly: the records wait in the integration pool, MUHAGEC, each tied to its transfer.
class TOfflineARProvider final : public TVelnokeARProvider {
public:
    TOfflineARProvider(TARProviderBasligi header, ProviderSwitches switches,
                       std::optional<TMuhBaglanti> connection = {});

private:
    struct Notice {
        std::string branch;
        std::string text;
    };

    /// What the calls before WriteRecords have found and left for it to do.
    struct Run {
        bool reversing = false;
        bool foundOldRecords = false;
        std::vector<SqlText> rowsToRetire;
        std::vector<TMuhKayit> extraRecords; ///< Reversals of ledger lines, or notices that those are out of date.
        std::vector<Notice> notices;
        std::string guid;
    };

    /// The transfer that the run's rows join.
    struct Transfer {
        std::string guid;
        bool known = false; ///< Earlier rows or lines have its GUID.
        bool staged = false;
        std::int32_t sequence = 0;
    };

    void DeleteOldRecords(const EntegRefKey& key) override;
    void ReverseOldRecords(const EntegRefKey& key) override;
    void DoProcessNoticeRecord(std::string_view branch, std::string_view text) override;
    void WriteRecords(std::string_view branch) override;
    void resetRun() override { pending_ = {}; }

    bool findStagedRows(const EntegRefKey& key);
    void noteFound(bool found);
    void writeNotice(const Notice& notice);
    void writeListedRecords(const Run& run, int branch);
    Transfer joinTransfer(const Run& run, const EntegRefKey& key);
    RecordKind kindOf(const TMuhKayit& record, const Run& run, const Transfer& transfer);

    Run pending_;
};

} // namespace talvoren
