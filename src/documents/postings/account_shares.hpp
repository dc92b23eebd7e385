#pragma once

#include "documents/postings/account_posting.hpp"

namespace talvoren {

/// The parts in which an amount is posted. They add up to it.
struct AccountShares {
    enum class Split { none, byDueDate, byProject };

    Split split = Split::none;
    std::vector<Instalment> parts;
};

/// By the header's plan, the document's due dates or the projects of its lines: the first that applies.
/// With `keepsItsDueDate` only projects can split it.
AccountShares shareOut(const TGnlFat& document, const TGnlUst& header, const AccountPosting& posting, double amount,
                       bool keepsItsDueDate);

} // namespace talvoren
