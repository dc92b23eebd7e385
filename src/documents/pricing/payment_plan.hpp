#pragma once

#include "core/data/query.hpp"
#include "core/services/numeric_display.hpp"
#include "documents/model/header.hpp"
#include "documents/model/parameters.hpp"

namespace talvoren {

struct PlanEntry {
    DateTime dueDate; ///< Not set for a row of an unknown kind.
    std::int32_t Gun = 0;
    double amount = 0;
    double Oran = 0;
};

/// The instalments of the header's payment code, which add up to its total. After a failure, which is shown, nothing.
std::optional<std::vector<PlanEntry>> OdemePlaniOlustur(TXQuery& query, const TGnlUst& header,
                                                        const TFatuPrm& parameters, const NdsValues& decimals);

/// The due date that the account's terms make of the date.
DateTime VadeBulSifirGun(const std::string& account, DateTime date);

} // namespace talvoren
