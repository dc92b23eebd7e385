#pragma once

#include "integration/records/reference_key.hpp"

#include <cstdint>

namespace talvoren {

/// The kinds of ledger line (MGECDK). A run of the first six names one side only: the provider adds the other, on the
/// account of the customers, the suppliers or the cash box.
namespace operation {
inline constexpr std::string_view customerCredit = "CA";
inline constexpr std::string_view customerDebit = "CB";
inline constexpr std::string_view supplierCredit = "SA";
inline constexpr std::string_view supplierDebit = "SB";
inline constexpr std::string_view cashCredit = "KA";
inline constexpr std::string_view cashDebit = "KB";
/// Any other line: a positive amount is a debit, a negative one a credit.
inline constexpr std::string_view journal = "DD";
} // namespace operation

inline constexpr std::string_view noCashBox = "00";
/// The approval type of whatever needs no approval, or has it.
inline constexpr char approvedType = 'A';

/// The state of a staging row (KAYITTIPI). Those added, replacing or a notice are the live rows of their key.
enum class RecordKind : std::uint8_t {
    none = 0,
    added = 1,
    replacing = 2,
    retired = 3,
    forTheRecord = 4, ///< Its lines are in the ledger already, or those that it would replace were not found.
    notice = 5,       ///< Only a text, which tells the accountants that a document was changed or removed.
};

/// KAYITSEKLI
/// `blank` is what a record that names none is saved with.
enum class LineForm : char { none = 0, blank = ' ', direct = 'D', reversing = 'T' };

/// One ledger line as a poster wants it. Start it with MuhKayitHazirla.
struct TMuhKayit {
    ShortText<2> OperationCode;
    ShortText<8> CashCode;
    DateTime Date;
    ShortText<35> Code; ///< The ledger account.
    ShortText<50> Description;
    double Quantity = 0;
    double Amount = 0;
    std::int16_t UserId = 0;
    DateTime DocumentDate;
    ShortText<15> AccountReferenceCode;
    ShortText<8> ReferenceCode; ///< The transaction type, by which the account may be replaced.
    EntegRefKey IntegrationReferenceKey;
    RecordKind RecordType = RecordKind::none;
    std::uint8_t FXType = 0;
    double FXAmount = 0;
    char UpdateCode = 0;
    ShortText<30> ModulChoice;
    char Method = 0;
    ShortText<15> Reserved;
    ShortText<15> ProjectCode;
    ShortText<15> Reserved1;
    std::int16_t DueDays = 0;
    std::int32_t ApprovalNumber = 0;
    char ApprovalType = 0;
    char Reserved5 = 0; ///< 'E' when Reserved9 is the branch of the line.
    std::int32_t Reserved9 = 0;

    // Set by the providers
    std::int32_t TransferSequence = 0;
    LineForm EntryForm = LineForm::none;
    ShortText<50> TransferGuid;

    ShortText<100> ErrorText; ///< What the legacy provider reports in place of the database's own words.
    ShortText<10> BranchCode;

    bool isNotice() const { return RecordType == RecordKind::notice; }
    /// Neither an amount nor a notice: no provider writes it.
    bool saysNothing() const { return !isNotice() && Amount == 0 && FXAmount == 0; }
};

/// Clears the record and fills in the defaults of the session.
void MuhKayitHazirla(TMuhKayit& record);
/// Names the posting screen, and dates the document by the record unless it has a date.
void MuhKayitModulSec(TMuhKayit& record);
/// Drops a project that the company cannot have, and the characters 0 that stand for "nothing".
void Normalize(TMuhKayit& record);

/// The session's user, as the audit columns hold the name.
ShortText<12> userStamp();

} // namespace talvoren
