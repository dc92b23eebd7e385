#pragma once

#include "core/session/context.hpp"
#include "core/sql/sql_text.hpp"

// A "paper" is a cheque or a promissory note, and a "slip" (bordro) a list of papers that move together.

namespace talvoren {

struct TEnt;

/// Customers' cheques and notes, and our own.
enum class TCekSenType { csMCEK, csMSEN, csBCEK, csBSEN };

/// The letters of SC_YERI.
namespace paperPlace {
inline constexpr std::string_view portfolio = "P";
inline constexpr std::string_view givenToAccount = "C";
inline constexpr std::string_view collection = "T";
inline constexpr std::string_view collateral = "E";
} // namespace paperPlace

inline bool isAtBank(std::string_view place) {
    return place == paperPlace::collection || place == paperPlace::collateral;
}

/// The letters of SC_SONDUR.
namespace paperState {
inline constexpr std::string_view waiting = "B";
inline constexpr std::string_view paid = "O";
inline constexpr std::string_view protested = "P";
inline constexpr std::string_view returned = "I";
} // namespace paperState

/// What a kind of paper decides.
struct PaperKind {
    SqlText table;
    ModuleProgram program;
    bool own = false;
    bool note = false;
    char movementType = 0; ///< HAREKET_TURU of its account movements.

    SqlText parameterTable() const { return table + "PAR"; }
    SqlText numberTable() const { return table + "NO"; }
    /// Whether the current company posts it to the ledger, and to which account.
    const TEnt& integration() const;
    /// HESAPTIPI of the bank accounts that hold a customer's paper at that place; 0 for any other place.
    int bankAccountType(std::string_view place) const;
};

/// ERangeError for a value that is no kind.
const PaperKind& paperKind(TCekSenType type);

} // namespace talvoren
