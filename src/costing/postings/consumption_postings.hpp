#pragma once

#include "costing/postings/entry_writer.hpp"

namespace talvoren {

// The first pass: a main group's material consumption of the period, credited to the consumed items' accounts and
// debited to the consuming groups'.

/// Each consumption as it was.
void SarfDetayliMuhasebelestir(CostEntryWriter& entries, std::string_view mainGroup, int sequence);
/// The consumption against the standard of the period's production, with the difference apart.
void SarfStandartMuhasebelestir(CostEntryWriter& entries, std::string_view mainGroup, int sequence);

// Where the production line is posted, it passes the line's consumption on to the products.

/// Before the passes: the issues to the branch's production line, from the purchase accounts to 151 and 710/711.
void UretimHattiMuhasebelestir(CostEntryWriter& entries, std::string_view lineCode, int sequence);
/// The first pass: a main group's consumption, from 151 to the producing groups.
void SarfUretimHattiMuhasebelestir(CostEntryWriter& entries, std::string_view mainGroup, int sequence);

} // namespace talvoren
