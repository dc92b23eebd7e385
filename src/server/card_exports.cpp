#include "platform/capi/boundary.hpp"
#include "reports/accounting/account_card.hpp"
#include "talvoren.h"

talvoren_result SabitKartAc(int32_t ordinal, const char* code, int32_t* opened) {
    using namespace talvoren;
    constexpr int32_t chartOfAccounts = 11;
    return guarded([&] {
        auto& given = output(opened);
        if (ordinal != chartOfAccounts) throw AutomationError{ResultCode::InvalidArgument, std::to_string(ordinal)};
        given = openAccountCard(code == nullptr ? "" : code);
    });
}
