#include "platform/capi/boundary.hpp"
#include "reports/accounting/account_card.hpp"
#include "reports/stockcard/stock_card.hpp"
#include "talvoren.h"

talvoren_result SabitKartAc(int32_t ordinal, const char* code, int32_t* opened) {
    using namespace talvoren;
    constexpr int32_t chartOfAccounts = 11;
    constexpr int32_t stockCard = 12;
    return guarded([&] {
        auto& given = output(opened);
        const std::string typed = code == nullptr ? "" : code;
        if (ordinal == chartOfAccounts)
            given = openAccountCard(typed);
        else if (ordinal == stockCard)
            given = openStockCard(typed);
        else
            throw AutomationError{ResultCode::InvalidArgument, std::to_string(ordinal)};
    });
}
