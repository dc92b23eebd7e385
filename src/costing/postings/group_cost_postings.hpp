#pragma once

#include "costing/postings/entry_writer.hpp"

namespace talvoren {

// The second pass: each cost group's cost elements of the period, credited to its reflection accounts and debited to
// its semi-finished production, and a finished group's cost moved on to finished goods.

/// By the actual costs. `byProducts` is the main group's switch ('E' when it has by-products).
void GrupMaliyetDetayliMuhasebelestir(CostEntryWriter& entries, std::string_view mainGroup, int sequence,
                                      std::string_view byProducts);
/// The reflections at the standard of the period's production, with the difference apart.
void GrupMaliyetStandartMuhasebelestir(CostEntryWriter& entries, std::string_view mainGroup, int sequence);

} // namespace talvoren
