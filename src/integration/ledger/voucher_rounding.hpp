#pragma once

#include "integration/ledger/vouchers.hpp"

namespace talvoren {

enum class RoundingResult { settled = 0, nothingToSettle = 1, tooLarge = 3 };

struct RoundingMode {
    /// A rounding line takes the ENTEGREFKEY of the voucher's first line.
    bool copyKey = true;
    /// Drops the voucher's rounding lines and rounds its amounts first. Only when `apply` is on.
    bool reround = false;
    /// Off, it only works out what it would do: the rounding lines that the voucher has count for nothing, and nothing
    /// is written.
    bool apply = true;
};

/// What was found, and what was done or would be done.
struct RoundingRecord {
    RoundingResult result = RoundingResult::nothingToSettle;
    int month = 0;
    ShortText<15> voucher;
    double difference = 0; ///< Debits less credits, rounded.
    std::int32_t line = 0; ///< The line that was added or raised.
    /// Of an added line.
    ShortText<35> account;
    ShortText<50> description;
};

/// Settles a difference between a voucher's debits and credits that the company allows, by a line of its own or by
/// raising one that it has. Raises a warning when there is no account or line to take it.
RoundingRecord FisYuvarla(const Ledger& ledger, const VoucherId& voucher, RoundingMode mode = {});

} // namespace talvoren
