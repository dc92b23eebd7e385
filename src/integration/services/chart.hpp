#pragma once

#include <optional>
#include <string>

namespace talvoren {

class TXKavSet;

/// The name of a posting account, whose code is brought to the company's layout. With `refuseLinked`, an account that
/// only takes the postings of another is reported to the user and not found.
std::optional<std::string> MuhHesapAdiAl(std::string& code, bool refuseLinked);
/// Whether the block of a row of the chart is one of CREF1 to CREF5 in the row of accounting parameters.
bool inReferenceBlock(const TXKavSet& account, const TXKavSet& parameters);
/// The mask of the ledger's amounts: "#,##0.00".
std::string MuhTutarFormati();
/// Gives another company the accounts that it lacks.
void MuhPlanKopyala(const std::string& companyName);

} // namespace talvoren
