#pragma once

#include "finance/cheques/paper.hpp"
#include "integration/records/reference_key.hpp"

namespace talvoren {

/// Which way a slip moves its papers. The numbers are those of TBLBORDROMAS.
enum class SlipDirection { receiving = 2, giving = 3 };

/// What a paper's row holds about its receiving slip, or about its giving slip.
struct SlipSide {
    SlipDirection direction;
    SqlText numberColumn;
    SqlText postedColumn;
    std::string Paper::* number;
    std::string Paper::* party;
    DateTime Paper::* date;
    std::string Paper::* posted;
    std::int32_t Paper::* approval;

    bool receiving() const { return direction == SlipDirection::receiving; }
};

const SlipSide& slipSide(SlipDirection direction);

/// Stands for the user in the rows that a slip writes, and for the posting screen in its ledger lines.
inline constexpr std::string_view slipAuthor = "PELVANTIS";

// The keys of the postings, in the working module.

/// Of a slip's account movements and ledger lines.
EntegRefKey slipKey(const SlipSide& side, std::string_view number, std::string_view party);
/// Of a giving slip's bank movements.
EntegRefKey slipBankKey(std::string_view number, std::string_view party);
/// Of a paper's exchange difference.
EntegRefKey paperKey(std::string_view number, std::string_view party);

} // namespace talvoren
