#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

/// Records a sales order or offer as an activity of the CRM, in place of an earlier record of the same document.
/// False, with the reason in `failure`, when the database refuses.
bool SatisAktivitesiYaz(const TGnlFat& document, std::string& failure);

} // namespace talvoren
