#pragma once

#include "core/services/numeric_display.hpp"
#include "integration/postings/current_account.hpp"
#include "integration/providers/provider.hpp"
#include "platform/base/errors.hpp"

// What the engines that post vouchers share.

namespace talvoren {

inline constexpr int voucherModuleNo = 11;

/// Those of the general module are negative.
enum class PostingMessage {
    voucherRowFailed = -199,
    noExchangeAccount = -249,
    ledgerFailed = -251,
    noLedgerAccount = -252,
    noBankLedgerAccount = -257,
    bankAccountUnknown = -858,
    unexplainedFailure = -913,
    accountLocked = -1369,
    bankAccountLocked = -1372,
    missingData = 1376,
    noItemAccounts = 1389,
    blankItemAccount = 1390,
    otherCurrency = 1545,
    accountCaption = 1546,
    currencyCaption = 1547,
    accountNotPosted = 1652,
};

std::string postingMessage(PostingMessage message);

/// A posting was refused, for a reason that needs no further words.
class EPostingRefused : public Exception {
public:
    using Exception::Exception;
};

/// The postings whose description a company may design.
enum class DescriptionKind {
    accountRecord = 6,
    accountMovement = 9,
    withholding = 31,
    ssdf = 33,
    vat = 35,
    bankExpense = 36,
    bankMovement = 38,
    expenseRecord = 42,
    noteTransfer = 44,
    collectedNote = 52,
    bankExchangeDifference = 84,
    exchangeRecord = 85,
    lineRecord = 94,
    transferRecord = 97,
    accountExpense = 99,
    accountExchangeDifference = 105,
    collectedCheque = 106,
    debtorRecord = 107,
    creditorRecord = 108,
    accountDebit = 109,
    accountCredit = 110,
};

/// The designed description for the row, or else the text.
std::string describe(DescriptionKind kind, TXKavSet& row, const std::string& text);

/// HARTURU
namespace bankMovementKind {
inline constexpr std::uint8_t voucher = 4;
inline constexpr std::uint8_t expense = 6;
} // namespace bankMovementKind

/// To be inserted in the session's branch, due on its date.
TCariHareketKaydi newVoucherMovement(std::string_view account, DateTime date);
/// CariHareketYaz, with a locked account as an EPostingRefused.
void writeOrRefuse(const TCariHareketKaydi& movement);
/// The amount on one side of the movement, and nothing on the other.
void setSide(TCariHareketKaydi& movement, bool debit, double amount);

/// A new line of a journal voucher, whose document is of the same date.
TMuhKayit newVoucherRecord(DateTime date);
/// For the lines of exactly one key, in the caller's transaction.
std::unique_ptr<TBaseARProvider> newVoucherProvider(ProviderSwitches further = {.FromTable = true});

/// The deductible or payable VAT account of the rate, or else that of the company's first rate. It may be blank.
std::string vatAccountOf(double rate, bool debit);

/// The user's decimals in vouchers; it fails when there are none.
NdsValues voucherDecimals();
/// The working date if the voucher parameters ask for it and there is one; else the voucher's.
DateTime ledgerDate(bool useWorkingDate, DateTime voucherDate);

} // namespace talvoren
