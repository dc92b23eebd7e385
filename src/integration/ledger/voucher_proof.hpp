#pragma once

#include "integration/ledger/vouchers.hpp"

#include <span>

namespace talvoren {

/// What a voucher that fails its proof does. In use the difference is left to the accountants, so it is noted in
/// messages.log and the posting goes on; under tests it is a poster's fault, and the posting fails. The environment's
/// TALVOREN_PROOFS=error asks for the latter.
enum class ProofFailure { notice, error };

ProofFailure proofFailure();
/// For the whole process, until it is set again.
void setProofFailure(ProofFailure failure);

/// Sets the failure for the process while it lives, and then the one before it again.
class [[nodiscard]] ProofFailureScope {
public:
    explicit ProofFailureScope(ProofFailure failure) : before_{proofFailure()} { setProofFailure(failure); }
    ~ProofFailureScope() { setProofFailure(before_); }
    ProofFailureScope(const ProofFailureScope&) = delete;
    ProofFailureScope& operator=(const ProofFailureScope&) = delete;

private:
    ProofFailure before_;
};

/// Proves that the voucher's debits and credits balance to the amount decimals, once its rounding is settled. Only a
/// voucher that a run removed lines from, or wrote lines to that do not balance among themselves, can need it.
void proveBalance(const Ledger& ledger, const VoucherId& voucher);

/// Proves that the lines of the keys, all their postings together, differ by no more than the rounding that the
/// ledger allows, besides what it closed on the rounding account: a poster which lost a line can hide it neither there
/// nor in a voucher that it leaves unbalanced. A posting that later ones complete (a transfer's first half, a
/// voucher's line saved alone) is proved with the last of them. The voucher is the one that the message names.
void proveClosing(const Ledger& ledger, const VoucherId& voucher, std::span<const std::string> keys);

/// The most that lines may close on the rounding account: the ledger's largest rounding, or half a unit of the amount
/// decimals for each line, whichever is more.
double allowedRounding(const LedgerParameters& parameters, int lines);

} // namespace talvoren
