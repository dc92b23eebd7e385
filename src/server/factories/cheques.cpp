/*
 * Adds the cheque and note slip factory to Kernel. The kind is fixed when the slip is made, so the
 * generic make does not fit.
 */
#include "server/factories/cheques.hpp"

#include "finance/cheques/slip.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {
namespace {

Ref<TCekSenetAna> yeniCekSenAna(Kernel& kernel, TSirket& sirket, TCekSenType Tip) {
    return makeObject<TCekSenetAna>(kernel, sirket, Tip);
}

} // namespace

void addChequeFactories(ClassBuilder<Kernel>& table) {
    table.method("yeniCekSenAna", yeniCekSenAna, "Sirket, Tip", "A slip of cheques or notes of one kind");
}

} // namespace talvoren
