/*
 * Adds the production-end record factory to Kernel; the record needs only its session.
 */
#include "server/factories/production_run.hpp"

#include "production/run/production_record.hpp"
#include "server/factories/make.hpp"

namespace talvoren {

void addProductionRunFactories(ClassBuilder<Kernel>& table) {
    table.method("yeniUretim", make<TUretim>, "Sirket", "A production-end record");
}

} // namespace talvoren
