/*
 * Adds the factories of complaints and survey participations to Kernel. Both objects are told at
 * creation which kind of client they serve, and that choice affects how they number, show or save.
 */
#include "server/factories/crm.hpp"

#include "server/factories/make.hpp"
#include "services/crm/complaint_object.hpp"
#include "services/crm/survey_object.hpp"

namespace talvoren {
namespace {

// The flag is true for a web client.
Ref<TAutoCRMSikayet> yeniCRMSikayet(Kernel& kernel, TSirket& sirket, bool IsForWEB) {
    return makeObject<TAutoCRMSikayet>(kernel, sirket, IsForWEB);
}

// The flag has the opposite sense to that of yeniCRMSikayet: a web client passes false here and
// true there.
Ref<TCrmAnketCevapSabit> yeniCRMAnketCevap(Kernel& kernel, TSirket& sirket, bool IsForWin) {
    return makeObject<TCrmAnketCevapSabit>(kernel, sirket, IsForWin);
}

} // namespace

void addCrmFactories(ClassBuilder<Kernel>& table) {
    table
        .method("yeniCRMSikayet", yeniCRMSikayet, "Sirket, IsForWEB",
                "A customer's complaint; a web client's is numbered with the web's prefix and shows the fields "
                "offered to the web")
        .method("yeniCRMAnketCevap", yeniCRMAnketCevap, "Sirket, IsForWin",
                "A participation in a survey; a Windows client's form is a whole page and its saves write to "
                "IncKeyNo, a web client's each save a new one");
}

} // namespace talvoren
