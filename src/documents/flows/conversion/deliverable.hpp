#pragma once

#include "documents/model/document.hpp"

namespace talvoren {

/// Leaves in the order's lines what is still to be delivered and, where the warehouse checks its stock, on hand.
/// Lines of which that leaves nothing, and those of locked items, are dropped.
void keepDeliverableLines(TGnlFat& order, DocumentKind targetKind);

} // namespace talvoren
