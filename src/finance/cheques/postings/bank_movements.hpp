#pragma once

#include "finance/cheques/postings/stored_slip.hpp"

namespace talvoren {

/// Debits the bank account that takes customers' papers, or credits those that our own cheques are drawn on.
void BankaHareketleriYaz(const StoredSlip& slip);

} // namespace talvoren
