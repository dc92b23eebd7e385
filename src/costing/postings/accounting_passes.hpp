#pragma once

#include "costing/postings/entry_writer.hpp"

namespace talvoren {

/// The accounting phase's passes over the cost sequence: consumption, group costs and cost of sales, each main group
/// in its order, after the production line where it is posted; in a yearly run in difference mode followed by the
/// year-end differences against the ledger. The entries are left in the writer's lists.
void MaliyetMahsuplari(CostEntryWriter& entries);

/// Turns each account's sum over the year into the difference against what the ledger holds for the year.
void YilSonuFarklari(CostEntryWriter& entries);

} // namespace talvoren
