/*
 * Holds the fixed facts of the four paper kinds, and picks the company's ledger settings and the
 * bank account type for a kind. The kinds live in one static table, so the reference that a
 * SlipIdentity keeps stays valid.
 */
#include "finance/cheques/kinds.hpp"

#include "core/parameters/company.hpp"
#include "platform/base/errors.hpp"

namespace talvoren {

const TEnt& PaperKind::integration() const {
    if (own) return note ? company().BSenEntegrasyon : company().BCekEntegrasyon;
    return note ? company().MSenEntegrasyon : company().MCekEntegrasyon;
}

int PaperKind::bankAccountType(std::string_view place) const {
    enum { money = 0, collateralCheques = 3, collateralNotes = 4, collectedCheques = 5, collectedNotes = 6 };
    if (place == paperPlace::collection) return note ? collectedNotes : collectedCheques;
    if (place == paperPlace::collateral) return note ? collateralNotes : collateralCheques;
    return money;
}

const PaperKind& paperKind(TCekSenType type) {
    // The order must be that of TCekSenType, whose value is the index: csMSEN is 1 and gives MSEN.
    static const std::array<PaperKind, 4> kinds{{
        {.table = "MCEK", .program = {9, 6}, .own = false, .note = false, .movementType = 'G'},
        {.table = "MSEN", .program = {7, 6}, .own = false, .note = true, .movementType = 'E'},
        {.table = "BCEK", .program = {10, 0}, .own = true, .note = false, .movementType = 'H'},
        {.table = "BSEN", .program = {8, 0}, .own = true, .note = true, .movementType = 'F'},
    }};
    const auto index = static_cast<std::size_t>(type);
    // The cast turns a negative value into a huge index, so this one test covers both ends.
    if (index >= kinds.size()) throw ERangeError{};
    return kinds[index];
}

} // namespace talvoren
