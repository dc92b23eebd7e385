/*
 * Adds the factories of the two scorecard reports, table and gauges, to Kernel. Both are tied at
 * creation to one model and to one kind of client.
 */
#include "server/factories/scorecards.hpp"

#include "reports/objects/scorecard_objects.hpp"
#include "server/factories/make.hpp"

namespace talvoren {
namespace {

// The constructor wants the flag before the model and the session last, so the arguments are
// reordered from the order that clients use.
Ref<TBscTabloRapor> yeniBscTablo(Kernel& kernel, TSirket& sirket, const std::string& ModelKodu, bool IsForWin) {
    return makeObject<TBscTabloRapor>(kernel, IsForWin, ModelKodu, sirket);
}

// Reordered in the same way as for the table report.
Ref<TBscGrafikRapor> yeniBscGrafik(Kernel& kernel, TSirket& sirket, const std::string& ModelKodu, bool IsForWin) {
    return makeObject<TBscGrafikRapor>(kernel, IsForWin, ModelKodu, sirket);
}

} // namespace

void addScorecardFactories(ClassBuilder<Kernel>& table) {
    table
        .method("yeniBscTablo", yeniBscTablo, "Sirket, ModelKodu, IsForWin",
                "The table page of a scorecard model; a Windows client's shows the levels' Windows pictures")
        .method("yeniBscGrafik", yeniBscGrafik, "Sirket, ModelKodu, IsForWin",
                "The gauge pages of a scorecard model, or of one of its measures");
}

} // namespace talvoren
