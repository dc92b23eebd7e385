#pragma once

#include "finance/vouchers/line/rows.hpp"

// The postings of a line that is saved by itself. They run in the caller's transaction.

namespace talvoren {

/// Posts a stored line, in place of the postings of the line that it was, if any. An account's line gets the number of
/// its movement as IncKeyNo.
void postLine(const VoucherRows& rows, VoucherLine& line, const VoucherLine* previous = nullptr);
void unpostLine(const VoucherRows& rows, const VoucherLine& stored);

/// Deletes the movement of an item's line, in the branch that it went to.
void StokHareketiSil(const VoucherRows& rows, const VoucherLine& stored, std::string_view failure);
/// Deletes the account movements whose keys begin with this one, unless an account is locked.
void removeAccountMovements(TMerkez& reporter, const std::string& key);

} // namespace talvoren
