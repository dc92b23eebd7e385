#pragma once

#include "integration/ledger/vouchers.hpp"

namespace talvoren {

enum class RoundingResult { settled = 0, nothingToSettle = 1, tooLarge = 3 };

/// Settles a difference between a voucher's debits and credits that the company allows, by a line of its own or by
/// raising one that it has. Raises a warning when there is no account or line to take it.
RoundingResult FisYuvarla(const Ledger& ledger, const VoucherId& voucher);

} // namespace talvoren
