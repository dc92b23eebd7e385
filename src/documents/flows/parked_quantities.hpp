#pragma once

#include "documents/model/kinds.hpp"

// A billed dispatch note moves no stock: the quantity and the free goods of its lines wait in F_YEDEK3 and F_YEDEK4.
// These are the assignments of an update of STHAR.

namespace talvoren {

SqlText parkingAssignments(DocumentKind billedKind, std::string_view invoiceNumber);
SqlText unparkingAssignments(DocumentKind noteKind, char movementType);

} // namespace talvoren
