#pragma once

#include "core/data/procedure_call.hpp"
#include "integration/records/staging_record.hpp"

#include <memory>

namespace talvoren {

/// The company's values that a provider works with.
struct TARProviderBasligi {
    ShortText<35> customerAccount;
    ShortText<35> supplierAccount;
    ShortText<35> roundingAccount;
    bool vouchersByBranch = false;
    std::uint8_t companyCurrency = 0;
    bool namesUser = false; ///< A voucher's description names its user, not its kind.
};

/// Another database than the session's.
struct TMuhBaglanti {
    TDataBaseType type = dtMsSQL;
    ShortText<50> database;
    ShortText<50> user;
    ShortText<50> password;
};

struct ProviderSwitches {
    /// The caller holds the transaction, and so failures are raised. Otherwise they are left in GetLastError.
    bool InTransaction = false;
    bool ExactSearchForIntegrationReferenceKey = false;
    bool WithLog = false;
    bool FromTable = false; ///< The legacy provider retires the rows of TBLMUHAGEC, not those of its view.

    KeyMatch keyMatch() const { return KeyMatch{ExactSearchForIntegrationReferenceKey}; }
};

/// A dataset on the given database, or else on the session's.
class TMuhXQuery : public TXQuery {
public:
    explicit TMuhXQuery(const std::optional<TMuhBaglanti>& connection = {});
};

/// The one way into the ledger. A run replaces what was posted under a key, whole or not at all:
///
///     const auto provider = TDurvekProviderFactory::CreateProvider({.InTransaction = true, ...});
///     provider->ProcessOldRecord(oldKey);
///     provider->AddRecord(record); // for each line
///     provider->ProcessNewRecord(session().GetSubeKoduMetni());
///
/// However a run ends, the provider is then ready for the next. Every call needs the session to be current.
class TBaseARProvider {
public:
    virtual ~TBaseARProvider() = default;
    TBaseARProvider(const TBaseARProvider&) = delete;
    TBaseARProvider& operator=(const TBaseARProvider&) = delete;

    /// Retires, deletes or reverses the key's earlier lines; some providers only do so in ProcessNewRecord. A run may
    /// name several keys. A failure forgets the run, and is reported as InTransaction asks; when it is not raised, the
    /// run's ProcessNewRecord writes nothing and leaves it in GetLastError.
    void ProcessOldRecord(const EntegRefKey& key) { DoProcessOldRecord(key); }
    /// Writes the listed records and empties the list. The branch is a number; a blank text is the session's.
    void ProcessNewRecord(std::string_view branch);
    /// Turns the listed records into notices with this text, and empties the list. Call ProcessNewRecord after it.
    void ProcessNoticeRecord(std::string_view branch, std::string_view text);

    void AddRecord(const TMuhKayit& record);
    /// To be filled in place; null when the list is empty.
    std::shared_ptr<TMuhKayit> LastRecord() const;
    void ClearRecords() { records_.clear(); }

    /// Empty after a run that succeeded.
    const std::string& GetLastError() const { return lastError_; }
    /// By the last ProcessOldRecord. The online provider always says so, since it has no use for notices.
    bool IsOldRecordFound() const { return oldRecordFound_; }

    /// Collects the day's lines of a kind in one voucher, whatever the company's parameter says.
    bool DailyTransfer = false;
    /// For the second half of a document: the key's lines are found, but stay.
    bool KeepOldStagingRows = false;
    /// For a posting that later ones of its key complete, as a transfer's first half or a voucher's line saved alone:
    /// its closing on the rounding account is theirs to cancel, so the ledger proves only that its voucher balances.
    bool LeavesVoucherOpen = false;
    /// The earlier transfer is the one with the description of the first listed record: add records first.
    bool MatchDescription = false;

protected:
    TBaseARProvider(TARProviderBasligi header, ProviderSwitches switches, std::optional<TMuhBaglanti> connection);

    virtual void DoProcessOldRecord(const EntegRefKey& key) = 0;
    virtual void DoProcessNewRecord(std::string_view branch) = 0;
    virtual void DoProcessNoticeRecord(std::string_view branch, std::string_view text) = 0;

    /// Forgets what the calls before ProcessNewRecord have left for it to do.
    virtual void resetRun() {}

    /// Does the work in a transaction, and reports its failure as InTransaction asks.
    void runWhole(const std::function<void()>& work);
    /// For a failure before ProcessNewRecord: forgets the run, records and all, and reports the failure as runWhole
    /// does.
    void abandonRun(const std::runtime_error& failure);
    /// Keeps the message as the last error, and raises it as a warning.
    [[noreturn]] void fail(const std::string& message);
    static int branchNumber(std::string_view branch);

    std::vector<TMuhKayit> listedRecords() const;
    /// What MatchDescription asks for, if anything.
    std::optional<std::string> descriptionToMatch() const;
    /// The GUIDs of the transfers that left rows of the key in the table; with a description, only the first that has
    /// it.
    std::vector<std::string> FindTransferGuids(const EntegRefKey& key, const SqlText& table,
                                               const std::optional<std::string>& description);
    /// The first of them, or an empty text.
    std::string FindTransferGuid(const EntegRefKey& key, const SqlText& table);

    const TARProviderBasligi header_;
    const ProviderSwitches switches_;
    const std::optional<TMuhBaglanti> connection_;
    TMuhXQuery query_;
    TKVPCall call_;
    bool oldRecordFound_ = false;

private:
    SqlText transferBranchCondition(const EntegRefKey& key);

    void report(const std::runtime_error& failure);

    std::vector<std::shared_ptr<TMuhKayit>> records_;
    std::string lastError_;
    bool runFailed_ = false;
};

/// Without braces.
std::string NewTransferGuid();

} // namespace talvoren
