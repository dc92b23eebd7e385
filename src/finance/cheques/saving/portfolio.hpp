#pragma once

#include "finance/cheques/saving/slip_save.hpp"

namespace talvoren {

/// Gives customers' papers out of the branch's portfolio, or collects parts of them, and posts that.
void PortfoyCikis(const SlipSave& save);

} // namespace talvoren
