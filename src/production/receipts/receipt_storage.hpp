#pragma once

#include "production/receipts/receipt_records.hpp"

#include <vector>

// The rows of producer receipts in the session's branch. Each writer works in the caller's transaction.

namespace talvoren {

/// "000000000000000" for a branch that has given none.
std::string lastReceiptNumber();
void setLastReceiptNumber(const std::string& number);
/// The number after the last that no receipt has, kept as the last. Other sessions wait for it until the commit.
std::string drawReceiptNumber();
bool receiptExists(const std::string& number);

/// The header and the lines, each line with its stock entry and that entry's serial numbers.
void writeReceipt(const MustahsilUstBilgi& header, std::vector<MustahsilKalemi>& lines);
/// The header and the lines as they were written; false when there is no such receipt.
bool readReceipt(const std::string& number, MustahsilUstBilgi& header, std::vector<MustahsilKalemi>& lines);
/// The rows of the receipt, its stock entries and their serial numbers.
void deleteReceipt(const std::string& number);
/// Keeps the header and the lines of the receipt, and deletes their stock entries.
void markReceiptCancelled(const std::string& number);

} // namespace talvoren
