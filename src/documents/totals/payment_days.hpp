#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

/// Adds to the record of VadeAgaci for these days and this project, which is made if need be.
void addToDueGroup(TGnlFat& document, std::int32_t days, std::string_view project, double amount);

/// Fills VadeAgaci from the snapshot, where lines have payment days of their own and the header no plan.
void groupByPaymentDays(TGnlFat& document);
/// Scales the groups so that they add up to what the account owes.
void GenelIskontoDagit(TGnlFat& document);

/// Sets ODEMEGUNU from the lines or the account. ERangeError beyond 16 bits.
void settlePaymentDays(TGnlFat& document, bool VadeOrtalamadan);

} // namespace talvoren
