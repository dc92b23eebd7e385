#pragma once

#include "finance/vouchers/line/rows.hpp"

namespace talvoren {

enum class TDekontTip { dekCari, dekStok, dekMuhasebe, dekBanka };

/// The C_M of a kind of line; empty for a number that is no kind.
std::string_view sideLetterOf(TDekontTip side);
std::optional<TDekontTip> sideOf(const VoucherLine& line);

struct LineCompletion {
    bool OtoVadeGunuGetir = true; ///< An account's line takes its days from the card.
    /// A stored line that is changed by itself. That of an account or a ledger account is spared the reference check.
    bool change = false;
};

/// Reports the first rule of the side that the line breaks, and fills in what its client may leave out.
void checkAndComplete(const VoucherRows& rows, VoucherLine& line, TDekontTip side, LineCompletion completion);

} // namespace talvoren
