/*
 * Adds the factories of stock movement rows and cost groups to Kernel, both through the generic
 * make because they need only the session.
 */
#include "server/factories/stock_records.hpp"

#include "production/records/cost_group.hpp"
#include "production/records/stock_movement.hpp"
#include "server/factories/make.hpp"

namespace talvoren {

void addStockRecordFactories(ClassBuilder<Kernel>& table) {
    table.method("yeniStokHareket", make<TStokHareket>, "Sirket", "A row of the stock movements")
        .method("yeniMaliGrup", make<TMaliGrup>, "Sirket", "A cost group");
}

} // namespace talvoren
