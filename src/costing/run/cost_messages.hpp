/*
 * Gives names to the message numbers of the cost run and declares the two functions that turn them
 * into text, one as stored and one with its places filled.
 */
#pragma once

#include <initializer_list>
#include <string>

namespace talvoren {

/// The cost run's texts in the messages of the cost module.
enum class CostMessage {
    // The value itself is the key of the look-up, so the numbers are written out and a changed one
    // would fetch another text.
    period = 676,
    preparation = 786,
    accounting = 787,
    finished = 805,
    failed = 806,
    started = 807,
    warehouseCost = 823,
    costingMainGroup = 825,
    costRowNotWritten = 828,
    mainGroupMissing = 834,
    costRowOfCodeNotWritten = 837,
    consumptionReset = 844,
    groupCostsReset = 846,
    rawMaterialQuantities = 848,
    productionLineGroupMissing = 853,
    productionLinePosting = 854,
    productionLineConsumptionPosting = 855,
    groupCostPosting = 856,
    consumptionPosting = 857,
    costOfSalesPosting = 858,
    costLineFailed = 859,
    groupCostLineFailed = 860,
    productionLineFailed = 861,
    productionLineConsumptionFailed = 862,
    mainGroupNotPosted = 863,
    entryLineFailed = 864,
    markingConsumption = 865,
    returnsWithoutCost = 1169,
    runThatPeriodFirst = 1170,
    transfersWithoutCost = 1171,
    phaseCountOutOfRange = 1175,
    differenceMonthOutOfRange = 1176,
    periodNotAllowed = 1177,
    costRowsNotWritten = 1187,
    // Takes the cost code and then the date, and is the middle line of the warning that
    // costRowsNotWritten opens.
    costRowOf = 1188,
    consumptionNotWritten = 1189,
    consumptionRowOf = 1190,
    periodNotReset = 1191,
};

std::string MaliyetMesaji(CostMessage message);
/// The message with each "%s" replaced, in order.
std::string withArguments(CostMessage message, std::initializer_list<std::string> arguments);

} // namespace talvoren
