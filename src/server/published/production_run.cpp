/*
 * Publishes the production-end record, and the enums for where balances are counted and which unit
 * a quantity is in.
 */
#include "production/run/production_record.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishProductionRun(Library& library) {
    library.handedOut<TUretim>("Uretim", "{CAF973D9-E690-4DC8-AC35-E9FC14ABAF89}", "A production-end record");
    // With 5 in the slip's own warehouse and 20 in the other production warehouses, usdAktif
    // counts 5 and usdTum 25.
    TALVOREN_PUBLISH_ENUM(library, TUretSonDepo, "Where a production slip counts balances",
                          {
                              TALVOREN_CONSTANT(usdAktif, "In its warehouse alone"),
                              TALVOREN_CONSTANT(usdTum, "In every branch and warehouse of production"),
                          });
    // The constants give a unit's place, first to third, and say nothing of its name or of how it
    // converts to the others.
    TALVOREN_PUBLISH_ENUM(library, TOlcuBr, "The unit of a quantity",
                          {
                              TALVOREN_CONSTANT(Olcu_Br1, "The first"),
                              TALVOREN_CONSTANT(Olcu_Br2, "The second"),
                              TALVOREN_CONSTANT(Olcu_Br3, "The third"),
                          });
}

} // namespace talvoren
