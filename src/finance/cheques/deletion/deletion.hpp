#pragma once

#include "finance/cheques/keys.hpp"
#include "finance/cheques/kinds.hpp"

namespace talvoren {

/// A stored slip of the session's branch.
struct SlipIdentity {
    const PaperKind& kind;
    const SlipSide& side;
    std::string number;

    /// " where ...", for the table of its papers.
    SqlText condition() const;
    SqlText selection() const;
};

/// Deletes a receiving slip with its papers (AlindiBordrosuSil), or a giving slip, whose papers return to the portfolio
/// unless they are our own (VerildiBordrosuSil). All that it posted goes with it; a refusal is raised.
void deleteSlip(const SlipIdentity& slip, bool ownTransaction);

} // namespace talvoren
