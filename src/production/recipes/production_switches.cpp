/*
 * Reads the production switches from one parameter row through a table that pairs each column with
 * a member.
 */
#include "production/recipes/production_switches.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"

namespace talvoren {
namespace {

const RecordTable<ProductionSwitches>& switchColumns() {
    using S = ProductionSwitches;
    static const RecordTable<S> table{
        {"C_YEDEK1", &S::watchesBalances},     {"C_YEDEK2", &S::negativeBalanceIsError},
        {"C_YEDEK5", &S::closedOrdersProduce}, {"C_YEDEK8", &S::deductsScrap},
        {"C_YEDEK9", &S::takesOrderExtras},    {"ISFAZLAURYAP", &S::allowsSurplus},
    };
    return table;
}

} // namespace

ProductionSwitches productionSwitches(const TXQuery& parameters) {
    ProductionSwitches switches;
    // Without a row the columns are not read, so the switches keep the false that their
    // declarations give.
    if (parameters.Found()) switchColumns().load(parameters, switches);
    return switches;
}

} // namespace talvoren
