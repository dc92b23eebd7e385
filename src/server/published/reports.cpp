/*
 * Publishes four report objects, all handedOut, each by a statement of its own. Two of them serve
 * scorecard models and split the pages between them: BscTabloRapor gives the table, BscGrafikRapor
 * the gauges.
 */
#include "reports/objects/map_object.hpp"
#include "reports/objects/scorecard_objects.hpp"
#include "reports/wizard/report_object.hpp"
#include "server/published/areas.hpp"

namespace talvoren {

void publishReports(Library& library) {
    library.handedOut<TQLPData>("QLPData", "{5E0C2B7A-94D1-4F3E-8A6B-2C71D0E4F913}",
                                "A report definition file run for a client: its settings, columns and cells");
    library.handedOut<TBscTabloRapor>("BscTabloRapor", "{371DE941-4FD8-473F-A3BE-8870E6DE307F}",
                                      "The table page of a scorecard model, as HTML");
    library.handedOut<TBscGrafikRapor>("BscGrafikRapor", "{1A0A378C-C514-440E-BFA6-D358936470DF}",
                                       "The gauge pages of a scorecard model, as HTML");
    // A colour stands for a class of values and not for the value itself, so two provinces whose
    // values differ look alike when they fall in one class.
    library.handedOut<TTRHarita>("TRHarita", "{5C9B1518-72D8-48E1-9056-9E59B917DE4D}",
                                 "The map of the provinces, coloured by the class of each one's value");
}

} // namespace talvoren
