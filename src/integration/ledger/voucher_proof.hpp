#pragma once

#include "integration/ledger/lines.hpp"

#include <span>

namespace talvoren {

/// What a voucher that fails its proof does. In use the difference is the accountants' to look into, so it is noted in
/// messages.log; under tests it is a poster's fault, and the posting fails. TALVOREN_PROOFS=error asks for the latter.
enum class ProofFailure { notice, error };

ProofFailure proofFailure();
/// For the process, until it is set again.
void setProofFailure(ProofFailure failure);

/// Proves the lines that one posting writes into a voucher, its closing line among them: they balance within the
/// rounding that the ledger's parameters allow, and a closing line on the rounding account is no larger than it.
void proveVoucher(const Ledger& ledger, const VoucherId& voucher, std::span<const TMuhFisSatiri> lines,
                  const TMuhFisSatiri* closing);

} // namespace talvoren
