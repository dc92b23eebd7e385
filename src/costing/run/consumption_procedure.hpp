#pragma once

#include "core/data/query.hpp"

namespace talvoren {

// The procedure through which the consumption detail of a step reaches the run's consumption work table, one row for
// each consumed item and cost code. The run makes it for the session's branch.

SqlText SarfProsedurAdi();
/// Replaces the procedure.
void SarfProsedurOlustur(TXQuery& query);
void SarfProsedurKaldir(TXQuery& query);

} // namespace talvoren
