#pragma once

#include "logistics/pos/engine.hpp"

#include <string>

namespace talvoren::pos {

/// What the phases of one posting share.
struct PostingRun {
    TPosObj& engine;
    bool normal; ///< false when posting what an earlier run left
    int amountDecimals = 2;
    /// The posting's integration key: the register type, today's date and the file's name.
    std::string referenceKey;
};

/// The stock passes: each posts and deletes its sale lines in one transaction.
void postStockPasses(PostingRun& run);
/// The amounts, payments and totals left in the staging, posted and deleted in one transaction.
void postIntegration(PostingRun& run);

/// One Z-report total (kind 9, sub-kind X, F or I): the store customer, sales and VAT lines of TEMP_MUHAGEC.
void SatisMuhKayitlari(PostingRun& run, const std::string& code, char kind, std::int32_t localDepo, double gross,
                       double vat, DateTime date);
/// The end of the day: the branch's TEMP_MUHAGEC rows summed into TBLMUHAGEC, and the promotion credits.
void closeDay(PostingRun& run);

} // namespace talvoren::pos
