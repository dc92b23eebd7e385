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

/// Opens the query on the company's row of MALIPRM, if it has one.
bool MaliyetParametreSorgusu(TXQuery& query);
/// MALIPRM's column (YEDEK1) that holds the number of the one branch whose movements are costed; empty costs each.
inline constexpr std::string_view fixedCostBranchColumn = "YEDEK1";
/// The accounting mode keeps every cost in the company's currency too.
bool keepsCurrencyCosts();
/// Costs are kept for each branch.
bool SubeBazindaMaliyetMi();

} // namespace talvoren
