#pragma once

#include "integration/ledger/lines.hpp"

#include <span>

namespace talvoren {

/// Whether a run's closing on the rounding account is proved with it, or left to the postings that complete it.
enum class Closing { proved, leftToLaterPostings };

/// One posting to the ledger, inside a transaction: undo the old lines, post the new ones, finish.
class LedgerRun {
public:
    explicit LedgerRun(const Ledger& ledger, Closing closing = Closing::proved) : ledger_{ledger}, closing_{closing} {}

    /// The new lines take the GUID of the first transfer that is named.
    void continueTransfer(const std::string& guid);
    // Each takes a condition on MUHFIS.
    void remove(const SqlText& lines);
    /// Adds the opposite of the lines' latest posting to the voucher of their day.
    void reverse(const SqlText& lines);

    /// All lines go into one voucher, whose number is the answer; there is none without an amount.
    std::optional<std::string> post(std::span<const TMuhKayit> records);
    /// Drops the vouchers that were emptied, settles rounding differences in those that may have one and proves that
    /// they balance, and proves what the posted keys closed on the rounding account (voucher_proof.hpp).
    void finish();

private:
    struct OldVoucher {
        VoucherId id;
        int day = 0;
        int user = 0;
    };

    OpenVoucher voucherFor(const TMuhKayit& first);
    bool canContinue(const OldVoucher& old, const TMuhKayit& first) const;
    OpenVoucher voucherOfDay(std::string_view operationCode, DateTime date) const;
    void dropEmptiedVouchers(const std::optional<VoucherId>& kept);
    void write(OpenVoucher& voucher, std::span<const TMuhFisSatiri> lines);
    void markUnsettled(const VoucherId& id);

    const Ledger& ledger_;
    Closing closing_;
    std::string guid_;
    std::optional<std::int32_t> sequence_;
    std::vector<OldVoucher> removedFrom_;
    std::vector<VoucherId> unsettled_;
    std::optional<VoucherId> posted_;
    std::vector<std::string> keys_; ///< Of the posted lines.
};

} // namespace talvoren
