#pragma once

#include "finance/cheques/postings/stored_slip.hpp"

namespace talvoren {

/// Credits the giver of a receiving slip, or debits the receiver of a giving one.
void CariHareketleriYaz(const StoredSlip& slip);
void creditCollectedPart(const StoredSlip& slip, const Paper& part);

} // namespace talvoren
