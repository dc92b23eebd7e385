#pragma once

#include "documents/model/document.hpp"

// What they find is kept in the document's `work.risk`.

namespace talvoren {

enum class IncludeAmount : bool { no, yes };

/// Whether a sale may stand under the risk limit of the account. A refusal leaves a warning in the collector.
bool RiskKontrol(TGnlFat& document, IncludeAmount includeAmount, const std::string& account);
/// The same once the document is stored. A refusal leaves its error in the collector.
bool DinamikRiskKontrol(TGnlFat& document);

/// The risk check has granted a longer term for a part of the total.
bool RisksizVadeVarMi(const TGnlFat& document);
/// Parts the total between the usual due date and the later one.
void RiskFazlasiVadeyeBol(TGnlFat& document);

} // namespace talvoren
