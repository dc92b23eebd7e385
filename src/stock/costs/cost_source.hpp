#pragma once

#include "core/data/query.hpp"

namespace talvoren {

/// Which movements a cost is computed from.
enum class CostSource : std::uint8_t { undecided, withExtraCosts, movements, withInvoicedExtraCosts };

/// Decides an undecided source, and checks the cost table.
CostSource MaliyetKaynagiBelirle(CostSource source);
/// EKavrinWarning when STHAREKMALIYET cannot be read. A session asks its database until it can.
void MaliyetTablosuDenetle();
SqlText movementTable(CostSource source);
/// How the database's cost routines name it.
char sourceLetter(CostSource source);

/// Stands on the row of MALIPRM as the session first read it.
const TXKavSet& MaliyetParametreSorgusu();
/// Costs are kept for each branch.
bool SubeBazindaMaliyetMi();

} // namespace talvoren
