#pragma once

#include "core/data/query.hpp"

namespace talvoren {

/// The two database functions that give an item's unit cost from its card, in the local currency and in the
/// company's, for the statements that price the movements. They are named by the session's plant and live as long
/// as the guard; a function that a failed run left is dropped first.
class [[nodiscard]] HelperFunctions {
public:
    explicit HelperFunctions(TXQuery& query);
    /// Failures are ignored: the functions may not be there.
    ~HelperFunctions();
    HelperFunctions(const HelperFunctions&) = delete;
    HelperFunctions& operator=(const HelperFunctions&) = delete;

    /// The call of each for the item code of the expression.
    static SqlText unitCostOf(const SqlText& itemCode);
    static SqlText currencyCostOf(const SqlText& itemCode);

private:
    void drop() noexcept;

    TXQuery& query_;
};

} // namespace talvoren
