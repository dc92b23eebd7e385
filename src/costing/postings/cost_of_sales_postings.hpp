#pragma once

#include "costing/postings/entry_writer.hpp"

namespace talvoren {

// The third pass: the cost of each cost group's sales of the period, from its stock account to its cost of sales,
// and the cost of its sales returns back.

/// At the actual cost, with the export sales apart when the company asks for it.
void SatisMaliyetiMuhasebelestir(CostEntryWriter& entries, std::string_view mainGroup, int sequence);
/// At the standard cost, with the difference to the actual apart.
void SatisMaliyetiStandartMuhasebelestir(CostEntryWriter& entries, std::string_view mainGroup, int sequence);

/// The cost of a group's sales and export sales in both currencies.
struct SalesCost {
    double cost = 0;
    double fxCost = 0;
    double exportCost = 0;
    double fxExportCost = 0;
};
/// By the group's outgoing movements of the period, as FIFO and LIFO cost them.
SalesCost SatisMaliyetiHareketten(CostRun& run, std::string_view group);

} // namespace talvoren
