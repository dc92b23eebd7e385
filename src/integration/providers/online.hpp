#pragma once

#include "integration/providers/ledger_provider.hpp"

namespace talvoren {

class LedgerRun;

/// Posts straight into the ledger. Old lines are looked for only when the run is written, under the ledger's lock, so
/// that two sessions which repost one key at once cannot both leave their lines.
class TOnlineARProvider final : public TVelnokeARProvider {
public:
    TOnlineARProvider(TARProviderBasligi header, ProviderSwitches switches,
                      std::optional<TMuhBaglanti> connection = {});

    /// Of the last run that posted records.
    const std::string& LastVoucherNumber() const { return lastVoucherNumber_; }

private:
    struct OldKey {
        EntegRefKey key;
        std::optional<std::string> description;
        bool reversing = false;
    };

    void DeleteOldRecords(const EntegRefKey& key) override { noteOldKey(key, false); }
    void ReverseOldRecords(const EntegRefKey& key) override { noteOldKey(key, true); }
    void DoProcessNoticeRecord(std::string_view, std::string_view) override {}
    void WriteRecords(std::string_view branch) override;
    void resetRun() override { oldKeys_.clear(); }

    void noteOldKey(const EntegRefKey& key, bool reversing);
    void undo(const OldKey& old, LedgerRun& run, int branch);
    std::vector<TMuhKayit> preparedRecords();

    std::vector<OldKey> oldKeys_;
    std::string lastVoucherNumber_;
};

} // namespace talvoren
